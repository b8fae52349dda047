// The journal's text and the core's reading and writing of the files the learner chose.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "board/journal.h"
#include "hostcore/file_io.h"

namespace {

TEST(JournalText, writesTheHeadingTheHeaderAndOneNumberedTabSeparatedLineAStep) {
  Journal journal{.method = "Сортировка методом пузырька", .firstRow = "3 1 2"};
  journal.UseMode(kWatchModeName);
  journal.UseMode(kCheckModeName);
  journal.UseMode(kWatchModeName);  // a mode is named once
  // Answer and verdict are left out of this step; their columns stay in the output but empty, so
  // its line ends in two tabs.
  journal.lines.push_back({.step = "Начало..",
                           .comment = "Начать",
                           .row = "3 1 2",
                           .comparisons = "0",
                           .exchanges = "0"});
  // A tab or a line end inside a text would break the columns.
  journal.lines.push_back({.step = "Сравнение",
                           .comment = "два\tслова\nи строка",
                           .row = "1 3 2",
                           .comparisons = "1",
                           .exchanges = "1",
                           .answer = "Да",
                           .verdict = "Верно!"});
  // The date is passed in as text, so the result does not depend on the clock. A step's number is
  // its place in the list, starting at 1, and the tab and line end inside the comment come out as
  // spaces.
  EXPECT_EQ(JournalText(journal, "04.01.2027 09:15"),
            "Журнал: Сортировка методом пузырька\n"
            "Массив: 3 1 2\n"
            "Дата: 04.01.2027 09:15\n"
            "Режим: смотрю, Проверь себя\n"
            "№\tШаг\tКомментарий\tМассив\tСравнений\tЗамен\tОтвет\tОценка\n"
            "1\tНачало..\tНачать\t3 1 2\t0\t0\t\t\n"
            "2\tСравнение\tдва слова и строка\t1 3 2\t1\t1\tДа\tВерно!\n");
}

// Gives each test its own folder, named after the test, and removes it both beforehand, in case an
// earlier run left one, and afterwards.
struct FilesTest : ::testing::Test {
  FilesTest() {
    folder =
        std::filesystem::temp_directory_path() /
        ("sortdemo_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~FilesTest() override { std::filesystem::remove_all(folder); }
  std::string Path(const std::string& name) const { return (folder / name).string(); }
  std::filesystem::path folder;
};

TEST_F(FilesTest, aFileIsReadUpToItsLimitAndOneByteMoreSoThatTooLargeCanBeTold) {
  // The unnamed stream is closed at the end of this statement, so all 100 bytes are in the file
  // before it is read.
  std::ofstream(Path("lesson.urok"), std::ios::binary) << std::string(100, 'x');
  // More bytes than the limit mean that the file is too large: a limit of 99 returns 100 and a
  // limit of 10 returns 11, while the 100 bytes under a limit of 100 still fit.
  const struct {
    std::size_t limit;
    std::size_t read;
  } cases[] = {{1000, 100}, {100, 100}, {99, 100}, {10, 11}};
  for (const auto& c : cases) {
    const OpenedFile file = ReadFileBytes(Path("lesson.urok"), c.limit);
    EXPECT_EQ(file.name, "lesson.urok");
    EXPECT_EQ(file.error, "");
    EXPECT_EQ(file.bytes.size(), c.read) << "limit " << c.limit;
  }
}

TEST_F(FilesTest, aFileThatCannotBeReadOrWrittenSaysWhyInRussian) {
  EXPECT_EQ(ReadFileBytes(Path("none.urok"), 10).error, "файл не найден");
  EXPECT_EQ(ReadFileBytes(folder.string(), 10).error, "это папка, а не файл");
  // Missing parent folders are not created; the write reports them as an error.
  EXPECT_EQ(WriteFileBytes(Path("no/folder/j.txt"), "text").error, "папка не найдена");
}

TEST_F(FilesTest, aWriteReplacesTheFileWholeAndAFailedOneLeavesNothingBeside) {
  const std::string path = Path("journal.txt");
  std::ofstream(path) << "old journal";
  const SavedFile saved = WriteFileBytes(path, "new\tjournal\n");
  EXPECT_EQ(saved.error, "");
  EXPECT_EQ(saved.where, path);
  EXPECT_EQ(ReadFileBytes(path, 100).bytes, "new\tjournal\n");
  // A folder stands where the file would go: the write fails and leaves no part file behind.
  std::filesystem::create_directories(Path("taken"));
  EXPECT_NE(WriteFileBytes(Path("taken"), "x").error, "");
  // The failed write must leave the folder in place, neither replaced nor removed.
  EXPECT_TRUE(std::filesystem::is_directory(Path("taken")));
  EXPECT_FALSE(std::filesystem::exists(Path("taken.part")));
}

}  // namespace
