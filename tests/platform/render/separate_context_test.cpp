/*
 * An OpenGL context without a window is created, used to clear and read back one pixel on another
 * thread, and refused when the requested framebuffer does not exist.
 */
#include "platform/render/gpu/separate_context.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <thread>

#include "platform/render/gpu/gl.h"

namespace overcoat {
namespace {

/// What the game's window asks for.
constexpr FramebufferBits kWindowLike{
    .red = 8, .green = 8, .blue = 8, .alpha = 0, .depth = 24, .stencil = 0};

TEST(SeparateContextTest, DrawsOnAThreadOfItsOwnWithoutAWindow) {
    const std::unique_ptr<SeparateContext> context = SeparateContext::Create(kWindowLike);
    ASSERT_NE(context, nullptr);
    std::array<std::uint8_t, 4> pixel{};
    bool isCurrent = false;
    // A context is current for one thread, so it is taken and released inside this one. The join
    // comes before the results are read, so plain variables are enough.
    std::thread([&] {
        isCurrent = context->MakeCurrent();
        if (isCurrent) {
            glClearColor(0.0F, 1.0F, 0.0F, 1.0F);
            glClear(GL_COLOR_BUFFER_BIT);
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        }
        SeparateContext::Release();
    }).join();
    ASSERT_TRUE(isCurrent);
    // A cleared component of 1.0 reads back as 255 in an unsigned byte.
    EXPECT_EQ(pixel, (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
}

TEST(SeparateContextTest, RefusesAFramebufferThatTheDriverDoesNotHave) {
    EXPECT_EQ(SeparateContext::Create({.red = 3, .green = 3, .blue = 2}), nullptr);
}

}  // namespace
}  // namespace overcoat
