#include "app/window_save.h"

#include <optional>

#include "foundation/save/save_file.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/render/graphics.h"

namespace overcoat {
namespace {

constexpr SaveFile kFile("WindowSave");
constexpr std::uint8_t kVersion = 1;
/// Larger sides than this, in the desktop's units, are damage.
constexpr int kLargestSide = 1 << 15;
/// Seconds of real time that a new shape must last before it is stored.
constexpr float kRestSeconds = 0.5F;

int ReadSide(BinaryReader& reader) {
    const int side = reader.ReadInt32();
    if (side < 1 || side > kLargestSide) {
        throw DamagedData("a side of the window is out of range");
    }
    return side;
}

/// The shape that waits to be stored, and the moment it came.
struct PendingShape {
    std::optional<WindowShape> shape;
    float since = 0.0F;

    PendingShape() {
        Graphics::ShapeChanged().Add([this](const WindowShape& changed) {
            shape = changed;
            since = Time::UnscaledNow();
        });
        Runtime::OnPhase(FramePhase::Messages, [this] {
            if (shape && Time::UnscaledNow() - since >= kRestSeconds) {
                Store();
            }
        });
    }

    void Store() {
        if (!shape) {
            return;
        }
        kFile.Write([this](BinaryWriter& writer) {
            writer.WriteByte(kVersion);
            writer.WriteBool(shape->fullScreen);
            writer.WriteInt32(shape->width);
            writer.WriteInt32(shape->height);
        });
        shape.reset();
    }
};

}  // namespace

WindowShape LoadWindowShape() {
    const auto stored = kFile.Read([](BinaryReader& reader) {
        reader.ReadByte();  // There has been one version only.
        WindowShape shape;
        shape.fullScreen = reader.ReadBool();
        shape.width = ReadSide(reader);
        shape.height = ReadSide(reader);
        return shape;
    });
    return stored.value_or(WindowShape{});
}

void KeepWindowShape() {
    Runtime::Service<PendingShape>();
}

void StoreWindowShapeNow() {
    Runtime::Service<PendingShape>().Store();
}

}  // namespace overcoat
