// Page-peel scene: one key frame of "Resource/Mekuri.ini". (RightX, RightY) is its corner point in
// client pixels; LeftX - RightX is the second hand's offset; SrcX, SrcY and LeftY are unused.
#pragma once

#include <cstdint>

struct MekuriKeyFrame {
  int32_t SrcX;
  int32_t SrcY;
  int32_t LeftX;
  int32_t LeftY;
  int32_t RightX;
  int32_t RightY;
};
