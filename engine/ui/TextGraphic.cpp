#include "engine/ui/TextGraphic.h"

namespace engine {

TextGraphic::~TextGraphic() = default;
Text::~Text() = default;
RichText::~RichText() = default;

std::size_t TextGraphic::CountCodePoints(const std::string& text, bool skipMarkup) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (skipMarkup && c == '<') {
      // A tag runs to the next '>'; an unclosed '<' is shown as written.
      const std::size_t close = text.find('>', i);
      if (close != std::string::npos) {
        i = close;
        continue;
      }
    }
    if ((c & 0xC0) != 0x80) ++count;  // continuation bytes belong to the previous character
  }
  return count;
}

std::size_t TextGraphic::visibleLength() const {
  return CountCodePoints(text(), false);
}

std::size_t RichText::visibleLength() const {
  return CountCodePoints(text(), true);
}

}  // namespace engine
