// TextGraphic: what plain and rich interface texts share: the text, a font size and a measured
// width for layout code. The measure is approximate (every visible character counts half the
// font size), which is all the layout code needs: it is deterministic and grows with the text.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class TextGraphic : public Graphic {
 public:
  ~TextGraphic() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float fontSize() const { return fontSize_; }
  // Sizes below 0 count as 0.
  void SetFontSize(float size) { fontSize_ = size < 0.0f ? 0.0f : size; }

  // Characters the text shows (UTF-8 code points; markup left out by rich texts).
  virtual std::size_t visibleLength() const;
  // Approximate width of the text on one line, in interface units.
  float preferredWidth() const { return static_cast<float>(visibleLength()) * fontSize_ * 0.5f; }
  // Approximate height of one line.
  float preferredHeight() const { return fontSize_ * 1.2f; }

 protected:
  TextGraphic() = default;
  TextGraphic(const TextGraphic& other) = default;
  static std::size_t CountCodePoints(const std::string& text, bool skipMarkup);

 private:
  std::string text_;
  float fontSize_ = 36.0f;
};

// A plain text label: its text is shown as written.
class Text : public TextGraphic {
  ENGINE_CLONEABLE(Text)

 public:
  Text() = default;
  ~Text() override;

 protected:
  Text(const Text& other) = default;
};

// A rich-text label: markup such as <color=#ff0000>…</color> or <b>…</b> is stored verbatim
// and left out of the measured width. A kind of its own, so a lookup for a rich-text label
// never finds a plain one and the other way round.
class RichText : public TextGraphic {
  ENGINE_CLONEABLE(RichText)

 public:
  RichText() = default;
  ~RichText() override;

  std::size_t visibleLength() const override;

 protected:
  RichText(const RichText& other) = default;
};

}  // namespace engine
