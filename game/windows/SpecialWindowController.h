#pragma once

// SpecialWindowController: the special offer window under "Windows", which
// the router switches on and fills when the scene loader finds an offer of
// the arrived scene due. It shows the three offered items' pictures, the old
// and the new price with the currency word, and the hours and minutes left.
// The buy button closes the window half a second later and raises
// SpecialOfferEvent with the offer's id; presses in that half second are
// ignored. Nothing is charged or granted here. The close button only closes.
//
// Parts by name: "BackgroundImage", "Popup" (with a canvas group), the item
// pictures "Slot1Item" to "Slot3Item", the texts "BuyButtonText" and
// "SpecTitle1" to "SpecTitle8" ("SpecTitle5" the old price, "SpecTitle6" the
// new one and "SpecTitle8" the time left, once filled).

#include <chrono>
#include <map>
#include <string>

#include "game/core/MegaBehavior.h"

class SpecialWindowController : public MegaBehavior {
 public:
  // Seconds between a buy press and the window's closing.
  static constexpr float kBuyDelay = 0.5f;

  // Whether a buy press is taken; false for the half second after one.
  bool isActive = true;
  // Written after the prices; the localised "currency" once translated.
  std::string currency = "ABC";
  int _specOfferId = 0;
  std::map<std::string, std::string> LoacalizationStrings{
      {"BuyButtonText", "buy"},      {"SpecTitle1", "spec_title1"}, {"SpecTitle2", "spec_title2"},
      {"SpecTitle3", "spec_title3"}, {"SpecTitle4", "spec_title4"}, {"SpecTitle5", "spec_title5"},
      {"SpecTitle6", "spec_title6"}, {"SpecTitle7", "spec_title7"}, {"SpecTitle8", "spec_title8"}};

  void Translate();
  // Fills the window: the items' pictures ("Equipment/" + pic; an item the
  // dictionary lacks shows none), both prices and the time left.
  void SetSpec(int obj1, int obj2, int obj3, std::chrono::seconds timeSpan, double oldPrice,
               double newPrice, int specOfferId);
  void BuyButtonHandler();
  void CloseButtonHandler();

  // A price with two decimals, rounded half away from zero on its decimal
  // digits (1.005 gives "1.01"), "." always and no grouping: "1234.50".
  static std::string PriceText(double price);
  // "{h}h {m}m" of a time left held within a day: below 0 reads "0h 0m",
  // a day or more "23h 59m".
  static std::string TimeLeftText(std::chrono::seconds timeSpan);

 protected:
  void OnEnable() override;

 private:
  std::string TextOf(const char* part);
};
