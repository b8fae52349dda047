/*
 * Checks that a PO catalogue turns shown Russian texts into English, and that locale names and
 * environment values choose between the two languages. Catalogue text goes through
 * ReadPoCatalogue, which parses the entries, and then into a Translator, which looks a shown text
 * up as an exact entry or as a pattern with numbered pieces; input that cannot be used ends in
 * CatalogueError. The language tests need no catalogue: they pass the environment's values as
 * arguments instead of setting variables.
 */
#include "language/translator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/language.h"
#include "language/po_catalogue.h"

namespace {

Translator FromPo(std::string_view po) {
  return Translator(ReadPoCatalogue(po));
}

// A raw string, so the backslashes in \n and \" reach ReadPoCatalogue as written and its own
// unescaping is tested, not the compiler's. The entry with the empty msgid is the PO header, not a
// text to translate.
constexpr std::string_view kCatalogue = R"(# A catalogue as translators write one.
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#: board/demo_window_rows.cpp
msgid "&Меню"
msgstr "&Menu"

#, qt-format
msgid "Сравниваем A[%1] и A[%2]"
msgstr "Comparing A[%1] and A[%2]"

#, qt-format
msgid "Меняем A[%1] и A[%2]. %3"
msgstr "Exchanging A[%1] and A[%2]. %3"

#, qt-format
msgid "Элемент %1 меньше элемента %2"
msgstr "Element %2 is greater than element %1"

msgid "Готово."
msgstr "Done."

#, qt-format
msgid "%1: %2"
msgstr "%1: %2"

msgid "Число замен"
msgstr "Exchanges"

msgid "Две строки,\n"
"вторая"
msgstr "Two lines,\n"
"the second"

msgid "Не переведено"
msgstr ""

msgid "Кавычки \"так\""
msgstr "Quotes \"like this\""

#, qt-format
msgid "%L1б"
msgstr "%L1b"
)";

TEST(Translator, translatesExactTextsAndPatternsWithTheirPiecesInTurn) {
  const Translator catalogue = FromPo(kCatalogue);
  struct Case {
    std::string shown;
    std::string translated;
  };
  // Pieces are translated by the same rules as whole texts, patterns included. "Число замен: 7б"
  // matches "%1: %2"; the first piece has an exact entry, "Exchanges", the second matches "%L1б"
  // with 7, and the result is "Exchanges: 7b".
  const std::vector<Case> cases = {
      {"&Меню", "&Menu"},
      {"Сравниваем A[3] и A[14]", "Comparing A[3] and A[14]"},
      // A captured piece is a catalogue text of its own.
      {"Меняем A[1] и A[2]. Готово.", "Exchanging A[1] and A[2]. Done."},
      // The translation may put the pieces in another order.
      {"Элемент 5 меньше элемента 7", "Element 7 is greater than element 5"},
      // The least specific pattern joins two texts that have entries.
      {"Число замен: 12", "Exchanges: 12"},
      // Blanks and line breaks around the text stay outside the lookup.
      {"  Готово.\n", "  Done.\n"},
      {"Две строки,\nвторая", "Two lines,\nthe second"},
      {"Кавычки \"так\"", "Quotes \"like this\""},
      // "%L1" takes a number only: a value with its letter, not any word ending in the letter.
      {"42б", "42b"},
      {"Число замен: 7б", "Exchanges: 7b"},
      {"Гроб", "Гроб"},
      // No entry, or an empty translation: the text as it is.
      {"Не переведено", "Не переведено"},
      {"Сравниваем A[3]", "Сравниваем A[3]"},
      {"42", "42"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(catalogue.Translate(c.shown), c.translated) << c.shown;
  // Knows is asked about the text as shown, with its numbers filled in, so a pattern match counts.
  // An entry with an empty msgstr counts as unknown, which tells it apart from a real translation.
  EXPECT_TRUE(catalogue.Knows("Сравниваем A[1] и A[2]"));
  EXPECT_FALSE(catalogue.Knows("Не переведено"));
}

TEST(Translator, refusesCataloguesThatCannotBeRead) {
  const std::vector<std::string_view> refused = {
      "msgid \"Меню\"\n",                                    // no msgstr
      "msgstr \"Menu\"\n",                                   // no msgid
      "msgid \"Меню\nmsgstr \"Menu\"\n",                     // unterminated
      "msgid \"a\\q\"\nmsgstr \"b\"\n",                      // unknown escape
      "msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[0] \"c\"\n",  // plural forms
      "msgid \"a\"\nmsgstr \"b\"\nword\n",                   // neither keyword nor string
  };
  // The parser alone must throw here, before any Translator is built.
  for (std::string_view po : refused) EXPECT_THROW(ReadPoCatalogue(po), CatalogueError) << po;
  // Entries the translator cannot use.
  EXPECT_THROW(FromPo("#, qt-format\nmsgid \"%1%2\"\nmsgstr \"%1 %2\"\n"), CatalogueError);
  // The translation asks for %2, but "A %1" captures one piece, so there would be nothing to put
  // there.
  EXPECT_THROW(FromPo("#, qt-format\nmsgid \"A %1\"\nmsgstr \"A %2\"\n"), CatalogueError);
}

TEST(Translator, theBuiltInCatalogueIsReadAndTranslatesTheLanguageMenu) {
  const Translator& english = EnglishCatalogue();
  EXPECT_GT(english.Size(), 0u);
  EXPECT_EQ(english.Translate("Язык / Language"), "Язык / Language");
  EXPECT_EQ(english.Translate("English"), "English");
}

TEST(Language, followsAnEnglishLocaleAndRussianForEveryOther) {
  struct Case {
    const char* locale;
    Language language;
  };
  // "en" counts as the language when the name ends there or goes on with "_", "-" or "@".
  // "english" begins with the same two letters but has none of these after them, so it is Russian.
  const std::vector<Case> cases = {
      {"en", Language::English},      {"en_US.UTF-8", Language::English},
      {"en_GB", Language::English},   {"en-US", Language::English},
      {"en@quot", Language::English}, {"ru_RU.UTF-8", Language::Russian},
      {"C", Language::Russian},       {"C.UTF-8", Language::Russian},
      {"POSIX", Language::Russian},   {"de_DE.UTF-8", Language::Russian},
      {"english", Language::Russian}, {"", Language::Russian},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(Language, theFirstSetVariableOfTheEnvironmentDecides) {
  // The arguments are in order of precedence. Null and empty both count as unset and pass the
  // decision on, but "C" is a set value: it settles on Russian even with an English locale after
  // it.
  EXPECT_EQ(LanguageOfEnvironment("en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8"), Language::English);
  EXPECT_EQ(LanguageOfEnvironment("", "en_GB.UTF-8", "ru_RU.UTF-8"), Language::English);
  EXPECT_EQ(LanguageOfEnvironment(nullptr, nullptr, "en_US.UTF-8"), Language::English);
  EXPECT_EQ(LanguageOfEnvironment("C", nullptr, "en_US.UTF-8"), Language::Russian);
  EXPECT_EQ(LanguageOfEnvironment(nullptr, nullptr, nullptr), Language::Russian);
  EXPECT_EQ(LanguageNamed("en"), Language::English);
  EXPECT_EQ(LanguageNamed("ru"), Language::Russian);
  // An unknown name gives no language at all, unlike an unknown locale, which falls back to
  // Russian.
  EXPECT_EQ(LanguageNamed("de"), std::nullopt);
}

}  // namespace
