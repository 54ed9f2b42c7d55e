// ImageScaler: at start fits its object's image to the interface canvas so that it covers it
// (the canvas is the object "GUI Layer", or else the first canvas found).
#pragma once

#include "engine/core/Behaviour.h"

class ImageScaler : public engine::Behaviour {
  ENGINE_CLONEABLE(ImageScaler)

 public:
  ImageScaler() = default;
  void Start() override;

 protected:
  ImageScaler(const ImageScaler& other) = default;
};
