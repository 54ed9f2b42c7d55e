// The row predicates of the story's searches, one table over all of them;
// the searches that use them are StoryManagerTest's.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/story/StoryManager.h"
#include "support/StoryWorld.h"

namespace story_test {
namespace {

// The row builders are static, so the table's lambdas without a capture can call them. They fill
// rows in memory only; the dictionary rows that some predicates look up are added by the test
// itself.
class StoryPredicatesTest : public StoryWorld {
 protected:
  // The row's own id is kept apart from its dictionary id: dictID 5 gives id 45. A predicate that
  // compared the wrong one of the two would fail the table.
  static MetricsTypes::Targets Given(int dictID, const std::string& sender, int completed = 0,
                                     int item = 0) {
    MetricsTypes::Targets task;
    task.id = 40 + dictID;
    task.target_dict_id = dictID;
    task.sender = sender;
    task.completed = completed;
    task.item_id = item;
    return task;
  }
  // The waypoint goes into finish_zone and the scene into location_name, the two places a reach
  // task is matched on besides its id and type.
  static DictTypes::Targets Reach(int id, int type, int waypoint, const std::string& scene) {
    DictTypes::Targets target;
    target.id = id;
    target.target_type = type;
    target.finish_zone = waypoint;
    target.location_name = scene;
    return target;
  }
  // The chain is the JSON text of a list of task ids, such as "[5,7,9]"; "0" stands for a zone
  // without tasks.
  static DictTypes::OnLevelZone ZoneRow(const std::string& chain) {
    DictTypes::OnLevelZone zone;
    zone.id = 1;
    zone.target_id = chain;
    return zone;
  }
  // The popup is identified by popup_dict_id, so Shown(3) must not count as popup 4 being shown.
  static MetricsTypes::Popups Shown(int dictID) {
    MetricsTypes::Popups row;
    row.popup_dict_id = dictID;
    row.count = 1;
    return row;
  }
};

// Most groups start from a row that matches and then change one input, so a failing case points at
// the condition that broke.
TEST_F(StoryPredicatesTest, EachPredicateSelectsTheRowsItsSearchWants) {
  // Targets 31, 34 and 32 carry the same item, so only the type can make the find search refuse
  // 32. The item asked for is compared with the task row: a row with item 9 is found by 9 although
  // its definition says 7.
  Target(31, 31, [](auto& t) { t.item_id = 7; });
  Target(34, 34, [](auto& t) { t.item_id = 7; });
  Target(32, 32, [](auto& t) { t.item_id = 7; });
  Target(41, 41);
  Target(51, 51);
  // A building task keeps its building in item_id, here 3, so asking for building 4 must fail.
  Target(6, 6, [](auto& t) { t.item_id = 3; });
  DataManager& dict = dictionary();
  using S = StoryManager;

  // The call is stored rather than its result, so the predicate runs inside the loop, under the
  // trace that names its case.
  struct Case {
    const char* what;
    std::function<bool()> holds;
    bool expected;
  };
  // The edge cases ask with id 0 on purpose. A chain of "0" or the unreadable "[x" must yield no
  // task at all, not a zero that would match task 0, and a task of another type must not pass as
  // one for building 0.
  const std::vector<Case> cases = {
      {"same task, same sender", [] { return S::IsSameTask(Given(5, "trader"), 5, "trader"); },
       true},
      {"same task, done", [] { return S::IsSameTask(Given(5, "trader", 1), 5, "trader"); }, true},
      {"same task, other sender", [] { return S::IsSameTask(Given(5, "hunter"), 5, "trader"); },
       false},
      {"same task, no sender", [] { return S::IsSameTask(Given(5, ""), 5, ""); }, true},
      {"other task", [] { return S::IsSameTask(Given(6, "trader"), 5, "trader"); }, false},

      {"open", [] { return S::IsOpenTask(Given(5, "")); }, true},
      {"completed", [] { return S::IsOpenTask(Given(5, "", 1)); }, false},

      {"reached, type 1",
       [] { return S::IsReachedHere(Reach(5, 1, 3, "Street"), Given(5, ""), 3, "Street"); }, true},
      {"reached, type 11",
       [] { return S::IsReachedHere(Reach(5, 11, 3, "Street"), Given(5, ""), 3, "Street"); }, true},
      {"reached, type 12",
       [] { return S::IsReachedHere(Reach(5, 12, 3, "Street"), Given(5, ""), 3, "Street"); }, true},
      {"reached, kill type",
       [] { return S::IsReachedHere(Reach(5, 2, 3, "Street"), Given(5, ""), 3, "Street"); }, false},
      {"reached, other waypoint",
       [] { return S::IsReachedHere(Reach(5, 1, 3, "Street"), Given(5, ""), 4, "Street"); }, false},
      {"reached, other scene",
       [] { return S::IsReachedHere(Reach(5, 1, 3, "Street"), Given(5, ""), 3, "SampleScene"); },
       false},
      {"reached, other task's definition",
       [] { return S::IsReachedHere(Reach(6, 1, 3, "Street"), Given(5, ""), 3, "Street"); }, false},

      {"find, type 31", [&] { return S::IsOpenFindTask(Given(31, "", 0, 7), 7, dict); }, true},
      {"find, type 34", [&] { return S::IsOpenFindTask(Given(34, "", 0, 7), 7, dict); }, true},
      {"find, type 32", [&] { return S::IsOpenFindTask(Given(32, "", 0, 7), 7, dict); }, false},
      {"find, done", [&] { return S::IsOpenFindTask(Given(31, "", 1, 7), 7, dict); }, false},
      {"find, other item", [&] { return S::IsOpenFindTask(Given(31, "", 0, 7), 8, dict); }, false},
      {"find, by the row's own item",
       [&] { return S::IsOpenFindTask(Given(31, "", 0, 9), 9, dict); }, true},

      {"earn task", [&] { return S::IsOpenTaskOfType(Given(41, ""), 41, dict); }, true},
      {"earn task, done", [&] { return S::IsOpenTaskOfType(Given(41, "", 1), 41, dict); }, false},
      {"wood task asked as earn", [&] { return S::IsOpenTaskOfType(Given(51, ""), 41, dict); },
       false},

      {"building task", [&] { return S::IsOpenBuildingTask(Given(6, ""), 3, dict); }, true},
      {"building task, other building",
       [&] { return S::IsOpenBuildingTask(Given(6, ""), 4, dict); }, false},
      {"building task, done", [&] { return S::IsOpenBuildingTask(Given(6, "", 1), 3, dict); },
       false},
      {"not a building task", [&] { return S::IsOpenBuildingTask(Given(41, ""), 0, dict); }, false},

      {"popup shown", [] { return S::IsPopupShown(Shown(4), 4); }, true},
      {"other popup shown", [] { return S::IsPopupShown(Shown(3), 4); }, false},

      {"zone's first task", [] { return S::IsZoneFirstTarget(Given(5, ""), ZoneRow("[5,7,9]")); },
       true},
      {"zone's second task", [] { return S::IsZoneFirstTarget(Given(7, ""), ZoneRow("[5,7,9]")); },
       false},
      {"zone without tasks", [] { return S::IsZoneFirstTarget(Given(0, ""), ZoneRow("0")); },
       false},
      {"zone of unreadable tasks", [] { return S::IsZoneFirstTarget(Given(0, ""), ZoneRow("[x")); },
       false},

      {"chain holds the task", [] { return S::IsZoneOfChain(ZoneRow("[5,7,9]"), 9); }, true},
      {"chain lacks the task", [] { return S::IsZoneOfChain(ZoneRow("[5,7,9]"), 8); }, false},
      {"no chain", [] { return S::IsZoneOfChain(ZoneRow("0"), 0); }, false},
  };
  for (const Case& c : cases) {
    // The trace adds the case's name to a failure. EXPECT_EQ lets the remaining cases run after
    // one fails.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.holds(), c.expected);
  }
}

}  // namespace
}  // namespace story_test
