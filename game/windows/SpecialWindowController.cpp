/*
 * Fills the offer window and turns a buy press into a delayed event. Switching the window on
 * translates its labels and fetches the currency word; SetSpec then replaces three of those labels
 * with the prices and the time left. It has to come second, or the translation would overwrite
 * them and the prices would carry an older currency text. The offer id kept by SetSpec is what
 * BuyButtonHandler later sends.
 */
#include "game/windows/SpecialWindowController.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/SpecialOfferEvent.h"
#include "game/l10n/LocalizationManager.h"
#include "game/windows/WindowParts.h"

namespace {

constexpr std::int64_t kDaySeconds = 86400;

}  // namespace

void SpecialWindowController::OnEnable() {
  WindowParts::FitBackground(*this);
  Translate();
}

void SpecialWindowController::Translate() {
  WindowParts::Translate(*this, LoacalizationStrings);
  if (G::O && G::O->L10n) currency = G::O->L10n->GetText("currency");
}

// Works on decimal text rather than by multiplying, which would bring binary rounding errors in.
// For 1.005 the digits "1" and "005" give "100" with a round-up, so "101" and then "1.01". A price
// that is not finite reads "0.00".
std::string SpecialWindowController::PriceText(double price) {
  if (!std::isfinite(price)) return "0.00";
  // The shortest digits that read back as the same number are the decimal
  // the price was written with, so 1.005 rounds up as the data means it.
  std::array<char, 400> buffer{};
  // Fixed notation of a double can run to more than 300 characters, which the buffer holds. The
  // sign is left out here and put back at the end.
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                          std::fabs(price), std::chars_format::fixed);
  if (error != std::errc()) return "0.00";
  std::string digits(buffer.data(), end);
  const auto point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
  // Must be read before the resize below, which cuts the third decimal off; the same resize pads
  // "5" to "50".
  const bool roundUp = fraction.size() > 2 && fraction[2] >= '5';
  fraction.resize(2, '0');
  std::string number = whole + fraction;
  if (roundUp) {
    int i = static_cast<int>(number.size()) - 1;
    // Carries through trailing nines: 9.995 gives "999", which becomes "000", and the 1 put in
    // front makes "1000", so "10.00".
    for (; i >= 0 && number[i] == '9'; --i) number[i] = '0';
    if (i < 0)
      number.insert(number.begin(), '1');
    else
      ++number[i];
  }
  // Keeps a small negative price such as -0.004 from reading "-0.00".
  const bool zero = std::all_of(number.begin(), number.end(), [](char c) { return c == '0'; });
  std::string text = price < 0.0 && !zero ? "-" : "";
  text += number.substr(0, number.size() - 2) + "." + number.substr(number.size() - 2);
  return text;
}

std::string SpecialWindowController::TimeLeftText(std::chrono::seconds timeSpan) {
  // An offer runs for a day: a clock moved back must not show negative parts
  // nor drop a whole day.
  const std::int64_t left = std::clamp<std::int64_t>(timeSpan.count(), 0, kDaySeconds - 1);
  // 5430 seconds give 1 hour with 1830 seconds over, so "1h 30m"; odd seconds are dropped.
  return std::to_string(left / 3600) + "h " + std::to_string(left % 3600 / 60) + "m";
}

void SpecialWindowController::SetSpec(int obj1, int obj2, int obj3, std::chrono::seconds timeSpan,
                                      double oldPrice, double newPrice, int specOfferId) {
  _specOfferId = specOfferId;
  const int items[3] = {obj1, obj2, obj3};
  std::string shown;
  for (int k = 0; k < 3; ++k) {
    std::string pic;
    if (G::O && G::O->Dictionary) {
      bool exists = false;
      const auto item = G::O->Dictionary->GetRowData<DictTypes::Equipment>(items[k], exists);
      if (exists) pic = item->pic;
    }
    auto sprite = world().resources().Load<engine::Sprite>("Equipment/" + pic);
    // The name is taken before the sprite is moved into the image below.
    shown += (k ? ", " : "") + (sprite ? sprite->name() : std::string("no picture"));
    if (auto* image = GetChild<engine::Image>("Slot" + std::to_string(k + 1) + "Item"))
      image->SetSprite(std::move(sprite));
  }
  auto write = [this](const char* part, const std::string& text) {
    if (auto* label = GetChild<engine::TextGraphic>(part)) label->SetText(text);
  };
  write("SpecTitle5", PriceText(oldPrice) + " " + currency);
  write("SpecTitle6", PriceText(newPrice) + " " + currency);
  write("SpecTitle8", TimeLeftText(timeSpan));
  world().log().Info("SpecialWindow: offer " + std::to_string(specOfferId) + ": " + shown + "; " +
                     TextOf("SpecTitle5") + " -> " + TextOf("SpecTitle6") + ", " +
                     TextOf("SpecTitle8") + " left");
}

// Lets the log repeat what the labels really show; a missing label gives an empty text.
std::string SpecialWindowController::TextOf(const char* part) {
  auto* label = GetChild<engine::TextGraphic>(part);
  return label ? label->text() : std::string();
}

void SpecialWindowController::BuyButtonHandler() {
  if (!isActive) return;
  isActive = false;
  // Copied now, so a SetSpec during the delay cannot change which offer is reported.
  const int offer = _specOfferId;
  engine::Ref<SpecialWindowController> self(this);
  // A delayed call runs on while the window is off, so a close in the half
  // second cannot leave the buy button dead for the next showing.
  Invoke("Buy", kBuyDelay, [self, offer] {
    // The window may be gone by the time the delay ends.
    if (!self) return;
    WindowParts::SwitchOff(*self);
    self->world().log().Info("SpecialWindow: offer " + std::to_string(offer) +
                             " bought, window off");
    // Set before the event goes out, so a listener that shows the window again finds its buy
    // button working.
    self->isActive = true;
    if (G::O && G::O->EventsServer) G::O->EventsServer->Invoke(SpecialOfferEvent{.Id = offer});
  });
}

// Does not cancel a buy press that is still waiting; its event is raised all the same.
void SpecialWindowController::CloseButtonHandler() {
  world().log().Info("SpecialWindow: closed");
  WindowParts::SwitchOff(*this);
}
