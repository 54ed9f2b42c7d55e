/*
 * Builds the label once at start. Capitals are applied to the looked-up text before prefix and
 * postfix are joined on, so those two keep their own case.
 */
#include "game/l10n/SimpleLocalization.h"

#include "engine/ui/TextGraphic.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/l10n/LocalizationManager.h"

namespace {

// Upper case of Latin and Cyrillic letters in UTF-8 text; other characters stay.
std::string ToUpper(const std::string& text) {
  std::string upper;
  upper.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'a' && c <= 'z') {
      upper += static_cast<char>(c - 'a' + 'A');
    } else if ((c == 0xD0 || c == 0xD1) && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      // Joins the two bytes into a code point, because the lead byte can change with the case: я
      // is D1 8F, or 0x44F, becomes 0x42F and is written back as D0 AF.
      unsigned code = ((c & 0x1Fu) << 6) | (next & 0x3Fu);
      if (code >= 0x430 && code <= 0x44F) {
        code -= 0x20;  // а..я
      } else if (code >= 0x450 && code <= 0x45F) {
        code -= 0x50;  // ѐ..џ
      }
      upper += static_cast<char>(0xC0 | (code >> 6));
      upper += static_cast<char>(0x80 | (code & 0x3F));
      // The second byte is already used, so the loop must not see it as a character.
      ++i;
    } else {
      upper += static_cast<char>(c);
    }
  }
  return upper;
}

}  // namespace

void SimpleLocalization::Start() {
  if (GenericKey.empty() || !G::O) return;
  auto* label = GetComponent<engine::RichText>();
  if (!label || !G::O->L10n) return;
  std::string text = G::O->L10n->GetText(GenericKey);
  if (doCaps) text = ToUpper(text);
  label->SetText(prefix + text + postfix);
}
