#pragma once

#include "platform/math/color.h"

/// The colours, text sizes and stacking order that every screen shares.
namespace overcoat::theme {

inline constexpr Color kInk = Color::Hex(0x141834);  ///< Outlines.
inline constexpr Color kNavy = Color::Hex(0x1E2447);
inline constexpr Color kSlate = Color::Hex(0x39437D);
inline constexpr Color kMuted = Color::Hex(0xAEB9E8);  ///< Secondary text on navy.
inline constexpr Color kWhite = Color::White();
inline constexpr Color kYellow = Color::Hex(0xFFC928);
inline constexpr Color kOrange = Color::Hex(0xFF7A1A);
inline constexpr Color kBlue = Color::Hex(0x2E7BFF);
inline constexpr Color kSky = Color::Hex(0x7DB9FF);
inline constexpr Color kPink = Color::Hex(0xFF3D9A);
inline constexpr Color kGreen = Color::Hex(0x3DDC4A);
inline constexpr Color kRed = Color::Hex(0xFF4D5E);
inline constexpr Color kPurple = Color::Hex(0x9B5CFF);
inline constexpr Color kDim = Color::Hex(0x0B0E24, 0.72F);  ///< Behind a dialog.

inline constexpr float kSmallText = 18.0F;
inline constexpr float kBodyText = 24.0F;
inline constexpr float kHeadingText = 32.0F;
inline constexpr float kTitleText = 52.0F;

/// Canvas sort orders, back to front.
inline constexpr int kHudOrder = 10;
inline constexpr int kMenuOrder = 20;
inline constexpr int kScreenOrder = 30;  ///< Search, result, box opening.
inline constexpr int kPopupOrder = 40;
inline constexpr int kHighlightOrder = 50;
inline constexpr int kDebugOrder = 60;
inline constexpr int kLoaderOrder = 70;
inline constexpr int kNoticeOrder = 80;  ///< Real-name check and agreements.
inline constexpr int kAdvertOrder = 90;

}  // namespace overcoat::theme
