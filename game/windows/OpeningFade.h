#pragma once

// OpeningFade: brings a fixed window under "Windows" in each time it is
// switched on: its "BackgroundImage" and the canvas group of its "Popup"
// fade to full over kTime. The windows leave both clear when they close.

#include "game/core/MegaBehavior.h"

class OpeningFade : public MegaBehavior {
 public:
  static constexpr float kTime = 0.2f;

 protected:
  void OnEnable() override;
};
