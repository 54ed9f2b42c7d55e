/*
 * Checks the engine's log: which lines it holds once it is full, in what order, and what its
 * listener hears. The tests write lines at different levels and read the held ones back, mostly as
 * plain texts through one shared helper. The capacity bounds only what is held, so the listener
 * still hears lines that are dropped later or not kept at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

std::vector<std::string> Texts(const engine::Log& log) {
  std::vector<std::string> texts;
  for (const auto& line : log.lines()) texts.push_back(line.text);
  return texts;
}

TEST(Log, AFullLogDropsItsOldestLinesAndKeepsTheNewOnesWhole) {
  struct Case {
    const char* name;
    std::size_t capacity;
    std::vector<std::string> written;
    std::vector<std::string> kept;
  };
  const std::string longLine(200, 'x');
  // The long and short cases replace lines of very different length: after 200 characters of x,
  // "c" must read back with no old tail, and a long line must not be cut to the length of the one
  // it replaces.
  const Case cases[] = {
      {"below capacity", 4, {"a", "b"}, {"a", "b"}},
      {"one over", 2, {"a", "b", "c"}, {"b", "c"}},
      {"short lines into long buffers", 2, {longLine, longLine, "c", "d"}, {"c", "d"}},
      {"long lines into short buffers",
       2,
       {"a", "b", longLine, longLine + "y"},
       {longLine, longLine + "y"}},
      {"a capacity of one", 1, {"a", "b", "c"}, {"c"}},
      {"a capacity of none", 0, {"a", "b"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Log log;
    log.SetCapacity(c.capacity);
    std::vector<std::string> heard;
    log.SetListener([&heard](const engine::LogLine& line) { heard.push_back(line.text); });
    for (std::size_t i = 0; i < c.written.size(); ++i)
      log.Write(i % 2 ? engine::LogLevel::Error : engine::LogLevel::Info, c.written[i]);
    EXPECT_EQ(Texts(log), c.kept);
    EXPECT_EQ(heard, c.written);
    for (std::size_t i = 0; i < c.kept.size(); ++i) {
      // Turns a kept index back into its write index: with 3 written and 2 kept, i = 0 is write 1,
      // which went in as Error.
      const std::size_t written = c.written.size() - c.kept.size() + i;
      EXPECT_EQ(log.lines()[i].level,
                written % 2 ? engine::LogLevel::Error : engine::LogLevel::Info);
    }
  }
}

TEST(Log, AFullLogCanRepeatItsOwnLines) {
  for (const std::string& text : {std::string("short"), std::string(100, 'l')}) {
    SCOPED_TRACE(text.size());
    engine::Log log;
    log.SetCapacity(2);
    log.Info(text);
    log.Info("second");
    // The argument refers to the very line a full log drops to make room, so its text must not be
    // lost before it is stored again.
    log.Warning(log.lines().front().text);
    log.Info(log.lines().back().text + "!");
    EXPECT_EQ(Texts(log), (std::vector<std::string>{text, text + "!"}));
    EXPECT_EQ(log.lines().front().level, engine::LogLevel::Warning);
  }
}

TEST(Log, LoweringTheCapacityKeepsTheNewestLines) {
  engine::Log log;
  for (const char* text : {"a", "b", "c", "d"}) log.Info(text);
  log.SetCapacity(2);
  EXPECT_EQ(Texts(log), (std::vector<std::string>{"c", "d"}));
  log.Info("e");
  EXPECT_EQ(Texts(log), (std::vector<std::string>{"d", "e"}));
  EXPECT_TRUE(log.Contains("e"));
  EXPECT_FALSE(log.Contains("c"));
}

}  // namespace
