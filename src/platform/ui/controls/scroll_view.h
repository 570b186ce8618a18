#pragma once

#include "platform/ui/pointer/handlers.h"
#include "platform/ui/rect_transform.h"

namespace overcoat::ui {

enum class Axis { Horizontal, Vertical };

/// Drags a child along one axis, lets it glide on, and springs it back from beyond its ends. Code
/// may move the content too. Put a `Mask` beside it. Content that is shorter than the view rests at
/// the left or the top.
class ScrollView final : public Element, public DragHandler {
public:
    ScrollView(Axis axis, RectTransform& content) : _axis(axis), _content(content) {}

    RectTransform& Content() const { return *_content; }
    void SetContent(RectTransform& content);

    /// The share of its speed that a glide keeps after one second; 0 for no gliding.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    void StopMovement() { _velocity = 0.0F; }
    /// Jumps to the left or the top, and stops.
    void ScrollToStart();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void OnAfterFrame() override;
    void OnDisable() override;
    void Glide(float seconds);

    /// The way that the content moves as it scrolls on: left or up.
    Vec2 Onward() const;
    /// Canvas units scrolled from the start.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;

    Axis _axis;
    Ref<RectTransform> _content;
    float _decelerationRate = 0.135F;
    float _velocity = 0.0F;    ///< Units a second.
    float _dragOffset = 0.0F;  ///< Where the finger would have the content, ends aside.
    float _lastOffset = 0.0F;
    bool _dragging = false;
};

}  // namespace overcoat::ui
