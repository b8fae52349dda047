/*
 * Turns one scenario line into a ScenarioCommand, or into a ScenarioError that says what was
 * expected and what stood there. The line is first split into tokens that remember whether they
 * were quoted; a TokenReader then hands them out left to right while the verb, and after "expect"
 * the next words, decide which fields of the command are filled. The parse functions share only
 * the reader's position and the command. Each takes just the tokens its form needs, so a single
 * check for leftovers at the end covers all forms. Control names are not looked up here: any
 * unquoted word passes as one.
 */
#include "testing/scenario_line.h"

#include <charconv>
#include <utility>

#include "hostcore/utf8_text.h"
#include "language/language.h"

namespace {

// A carriage return counts as blank, so a line from a file with CRLF ends leaves no stray
// character on its last word.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Puts quotes and escapes back, so that an error message tells the word none from the text "none".
std::string Shown(const Token& token) {
  return token.quoted ? QuoteText(token.text) : token.text;
}

// Rebuilds the wording from the tokens, so runs of blanks shrink to one space and a trailing
// comment is gone. With from = 1 the verb is left out.
std::string JoinTokens(const std::vector<Token>& tokens, std::size_t from) {
  std::string joined;
  for (std::size_t i = from; i < tokens.size(); ++i) {
    // Testing the result is enough to place the separators, as no shown token is empty: even an
    // empty text adds its two quotes.
    if (!joined.empty()) joined += ' ';
    joined += Shown(tokens[i]);
  }
  return joined;
}

// Used both for a first token that is quoted and for an unknown verb; a verb added to ParseAction
// belongs in this list too.
constexpr std::string_view kCommands =
    "a command (start, values, failpicture, choosefile, click, hover, menu, close, type, paste, "
    "key, tick, "
    "settle, language, expect)";

// Reads a line's tokens left to right, raising ScenarioError at the first one out of place.
class TokenReader {
 public:
  explicit TokenReader(const std::vector<Token>& tokens) : tokens_(tokens) {}

  // Null stands for the end of the line, so callers test the pointer before they look at the
  // token.
  const Token* Peek() const { return pos_ < tokens_.size() ? &tokens_[pos_] : nullptr; }
  // A quoted token never matches, which keeps keywords apart from texts that happen to be spelled
  // the same.
  bool PeekWord(std::string_view word) const {
    const Token* next = Peek();
    return next != nullptr && !next->quoted && next->text == word;
  }

  // Steps forward only after the token is accepted; Fail reports the token at the current
  // position, so stepping earlier would blame the wrong one.
  std::string Word(std::string_view what) {
    const Token* next = Peek();
    if (next == nullptr || next->quoted) Fail(what);
    ++pos_;
    return next->text;
  }

  std::string Text(std::string_view what) {
    const Token* next = Peek();
    if (next == nullptr || !next->quoted) Fail(what);
    ++pos_;
    return next->text;
  }

  int Number(std::string_view what) {
    const Token* next = Peek();
    if (next == nullptr || next->quoted) Fail(what);
    int value = 0;
    const char* first = next->text.data();
    const char* last = first + next->text.size();
    auto [end, error] = std::from_chars(first, last, value);
    // The whole token has to be a number that fits an int: "12px" stops at the p and fails, as
    // does a value out of range. A minus sign is accepted, a plus sign is not.
    if (error != std::errc() || end != last) Fail(what);
    ++pos_;
    return value;
  }

  // Reads up to the end of the line and may return an empty list; a caller that needs a value
  // checks for that itself.
  std::vector<int> Numbers(std::string_view what) {
    std::vector<int> numbers;
    while (Peek() != nullptr) numbers.push_back(Number(what));
    return numbers;
  }

  WindowId Window() {
    constexpr std::string_view what =
        "a window class name (TMainForm, TForm1 ... TForm7, TFromN, TOwnValues)";
    const Token* next = Peek();
    if (next == nullptr || next->quoted) Fail(what);
    // The name is looked up before the position moves, so an unknown window name is itself what
    // the error shows.
    std::optional<WindowId> id = WindowByName(next->text);
    if (!id) Fail(what);
    ++pos_;
    return *id;
  }

  void End() {
    if (Peek() != nullptr) Fail("end of line");
  }

  // Consumes nothing. Being noreturn, it lets the readers above use the token right after their
  // check.
  [[noreturn]] void Fail(std::string_view what) const {
    const Token* next = Peek();
    throw ScenarioError(std::string(what), next == nullptr ? "end of line" : Shown(*next));
  }

 private:
  // A reference, so the vector must outlive the reader and stay unchanged: Peek hands out pointers
  // into it.
  const std::vector<Token>& tokens_;
  std::size_t pos_ = 0;
};

// Reads what follows "expect W C": a property word and, for those that compare with something, its
// value. The window and the control's name are already in the command.
void ParseControlCheck(TokenReader& in, ScenarioCommand& command) {
  const std::string property = in.Word(
      "caption, enabled, disabled, visible, hidden, left, top, picture, color, running, "
      "stopped, checked, unchecked or line");
  // These words take no value. Position gives them their meaning: "expect running" asks about the
  // program and "expect W hidden" about the window, while after a control's name they land here.
  static const std::pair<std::string_view, Check> kFlags[] = {
      {"enabled", Check::Enabled},      {"disabled", Check::Disabled},
      {"visible", Check::Visible},      {"hidden", Check::Hidden},
      {"running", Check::TimerRunning}, {"stopped", Check::TimerStopped},
      {"checked", Check::Checked},      {"unchecked", Check::Unchecked},
  };
  for (const auto& [word, check] : kFlags) {
    if (property == word) {
      command.check = check;
      return;
    }
  }
  if (property == "caption") {
    command.check = Check::Caption;
    command.text = in.Text("a quoted caption");
  } else if (property == "name" || property == "description") {
    // What a screen reader says of the control.
    command.check = property == "name" ? Check::AccessibleName : Check::AccessibleDescription;
    command.text = in.Text("a quoted text");
  } else if (property == "line") {
    // "expect W PanelAlgorithm line N": the highlighted line of the algorithm panel, 0 for none.
    command.check = Check::HighlightedLine;
    command.number = in.Number("a line number");
  } else if (property == "left" || property == "top") {
    command.check = property == "left" ? Check::Left : Check::Top;
    command.number = in.Number("a number of pixels");
  } else if (property == "picture") {
    // Just the bare word means no picture; a quoted "none" is read as a path.
    if (in.PeekWord("none")) {
      in.Word("none");
      command.check = Check::NoPicture;
    } else {
      command.check = Check::Picture;
      command.text = in.Text("a quoted picture path or none");
    }
  } else if (property == "color") {
    command.check = Check::Color;
    static const std::pair<std::string_view, Rgb> kColors[] = {
        {"grey", kGrey}, {"red", kRed}, {"black", kBlack}};
    // Peeks before reading, so that an unknown colour is still the current token when Fail below
    // reports it.
    for (const auto& [word, color] : kColors) {
      if (in.PeekWord(word)) {
        in.Word(word);
        command.color = color;
        return;
      }
    }
    in.Fail("grey, red or black");
  } else {
    // Thrown directly instead of through Fail, because the property has already been read and Fail
    // would show the token after it.
    throw ScenarioError(
        "caption, enabled, disabled, visible, hidden, left, top, picture, color, running, "
        "stopped, checked, unchecked or line",
        property);
  }
}

// Tries the forms without a window first, by peeking, so that a word none of them claims is still
// there for Window to read.
void ParseExpectation(TokenReader& in, ScenarioCommand& command) {
  if (in.PeekWord("message")) {
    in.Word("message");
    // The bare form accepts any message; a text after it narrows the check to that wording.
    command.check = Check::AnyMessage;
    if (in.Peek() != nullptr) {
      command.check = Check::Message;
      command.text = in.Text("a quoted message text");
    }
    return;
  }
  static const std::pair<std::string_view, Check> kProgramChecks[] = {
      {"nomessage", Check::NoMessage}, {"ended", Check::Ended}, {"running", Check::Running}};
  for (const auto& [word, check] : kProgramChecks) {
    if (in.PeekWord(word)) {
      in.Word(word);
      command.check = check;
      return;
    }
  }
  if (in.PeekWord("opened")) {
    in.Word("opened");
    command.check = Check::Opened;
    command.text = in.Text("a quoted document path");
    return;
  }
  // "expect file "path" line N "text"" and "expect file "path" lines N".
  if (in.PeekWord("file")) {
    // The path goes into name, which leaves text free for the expected content of the line.
    in.Word("file");
    command.name = in.Text("a quoted file path");
    if (in.PeekWord("lines")) {
      in.Word("lines");
      command.check = Check::FileLines;
      command.number = in.Number("a number of lines");
    } else {
      in.Word("line");
      command.check = Check::FileLine;
      command.number = in.Number("a line number");
      command.text = in.Text("a quoted text");
    }
    return;
  }
  command.window = in.Window();
  const std::string name = in.Word("shown, hidden, A, taborder, focus or a control name");
  // These two words, like "announced" below, depend on what follows, so a control of that name can
  // still be checked: "expect W hidden" asks about the window, "expect W hidden left 5" about a
  // control. A, taborder, menu and focus are claimed whatever follows.
  if ((name == "shown" || name == "hidden") && in.Peek() == nullptr) {
    command.check = name == "shown" ? Check::WindowShown : Check::WindowHidden;
  } else if (name == "A") {
    command.check = Check::Values;
    // An empty list is accepted here, unlike in the "values" command.
    command.values = in.Numbers("a whole number");
  } else if (name == "taborder") {
    command.check = Check::KeyboardOrder;
    while (in.Peek() != nullptr) command.names.push_back(in.Word("a control name"));
  } else if (name == "announced" && in.Peek() != nullptr && in.Peek()->quoted) {
    // "expect W announced "text"": what a screen reader heard last from the window.
    command.check = Check::Announced;
    command.text = in.Text("a quoted text");
  } else if (name == "menu") {
    // "expect W menu N1 N2": the highlighted items from the menu bar down; "none": closed.
    command.check = Check::MenuPath;
    // A closed menu is kept as an empty list of names. Without "none" at least one item is
    // required, so a bare "menu" fails.
    if (in.PeekWord("none")) {
      in.Word("none");
    } else {
      command.names.push_back(in.Word("none or a menu item name"));
      while (in.Peek() != nullptr) command.names.push_back(in.Word("a menu item name"));
    }
  } else if (name == "focus") {
    // "expect W focus C", or "expect W focus none" when no control has it.
    command.check = Check::Focus;
    // Unlike in the menu form, "none" is stored here as a name.
    command.names.push_back(in.Word("a control name or none"));
  } else {
    command.name = name;
    ParseControlCheck(in, command);
  }
}

// "key W alt": Alt alone; "key W alt "М"": Alt and the letter in the window; "key W ctrl "Z"":
// Control and the letter;
// "key W menu "Н"" and "key W menu CODE": a letter or a key for the window's menus while they
// have the keyboard.
void ParseMenuKey(TokenReader& in, ScenarioCommand& command) {
  // On entry name holds the word alt, ctrl or menu. It is turned into flags and cleared, since no
  // control is meant.
  const bool alt = command.name == "alt";
  const bool ctrl = command.name == "ctrl";
  command.name.clear();
  const Token* next = in.Peek();
  // Has to come before the letter forms, which would demand a quoted text. A bare "ctrl" has no
  // such form and fails there.
  if (alt && next == nullptr) {
    command.action = Action::MenuAlt;
    return;
  }
  if (alt || ctrl || (next != nullptr && next->quoted)) {
    // Alt with a letter and a plain menu letter share one action; the alt field tells them apart.
    command.action = ctrl ? Action::CtrlLetter : Action::MenuLetter;
    command.alt = alt;
    command.text = in.Text("a quoted letter");
    // Counts code points, not bytes, as a Cyrillic letter takes two bytes in UTF-8. The text is
    // already read, so the error is built from it directly.
    if (SplitCodePoints(command.text).size() != 1)
      throw ScenarioError("one letter", QuoteText(command.text));
    return;
  }
  command.action = Action::MenuKey;
  command.number = in.Number("a key code or a quoted letter");
}

// Verbs that share the shape "verb W name" go through the table; the others are compared one by
// one, and an unknown verb falls through to the last branch.
void ParseAction(std::string_view verb, TokenReader& in, ScenarioCommand& command) {
  static const std::pair<std::string_view, Action> kTargeted[] = {
      {"click", Action::Click}, {"hover", Action::Hover}, {"menu", Action::Menu},
      {"type", Action::Type},   {"paste", Action::Paste}, {"key", Action::Key},
      {"tick", Action::Tick},
  };
  for (const auto& [word, action] : kTargeted) {
    if (verb != word) continue;
    command.action = action;
    command.window = in.Window();
    command.name = in.Word(action == Action::Tick   ? "a timer name"
                           : action == Action::Menu ? "a menu item name"
                                                    : "a control name");
    if (action == Action::Type || action == Action::Paste) {
      command.text = in.Text("a quoted text");
    } else if (action == Action::Key &&
               (command.name == "alt" || command.name == "menu" || command.name == "ctrl")) {
      // In the name's place alt, menu and ctrl are reserved words, so the key is meant for the
      // window and not for a control.
      ParseMenuKey(in, command);
    } else if (action == Action::Key) {
      command.number = in.Number("a key code");
    } else if (action == Action::Tick) {
      // "tick W T" means one tick. Zero is accepted and a negative count refused.
      command.number = in.Peek() == nullptr ? 1 : in.Number("a number of ticks");
      if (command.number < 0) throw ScenarioError("a number of ticks", "a negative number");
    }
    return;
  }
  if (verb == "start") {
    command.action = Action::Start;
  } else if (verb == "settle") {
    command.action = Action::Settle;
  } else if (verb == "close") {
    command.action = Action::Close;
    command.window = in.Window();
  } else if (verb == "values") {
    command.action = Action::Values;
    command.window = in.Window();
    command.values = in.Numbers("a whole number");
    // Reached only at the end of the line, because Numbers raises on a token that is not a number.
    if (command.values.empty()) in.Fail("at least one value");
  } else if (verb == "choosefile") {
    // The next file dialog answers with the path, or is cancelled.
    command.action = Action::ChooseFile;
    if (in.PeekWord("cancel")) {
      in.Word("cancel");
      // The word goes into name and a path into text, so a file that is itself called cancel can
      // be chosen by quoting it.
      command.name = "cancel";
    } else {
      command.text = in.Text("a quoted file path or cancel");
    }
  } else if (verb == "language") {
    // The program's language from here on (also for a later start): "language en".
    command.action = Action::Language;
    command.name = in.Word("en or ru");
    // Checked while parsing, which lets the session dereference the result of LanguageNamed
    // without a test.
    if (!LanguageNamed(command.name)) throw ScenarioError("en or ru", command.name);
  } else if (verb == "failpicture") {
    if (in.PeekWord("off")) {
      in.Word("off");
      command.action = Action::FailPictureOff;
    } else {
      command.action = Action::FailPicture;
      command.number = in.Number("a picture value or off");
    }
  } else {
    throw ScenarioError(std::string(kCommands), std::string(verb));
  }
}

}  // namespace

// Escapes the same two characters that SplitScenarioLine unescapes, so a text survives the round
// trip: a"b becomes "a\"b" and reads back as a"b.
std::string QuoteText(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// Works byte by byte; letters beyond ASCII pass through whole, since no byte of theirs in UTF-8
// equals a blank, quote, backslash or hash.
std::vector<Token> SplitScenarioLine(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t pos = 0;
  while (pos < line.size()) {
    const char c = line[pos];
    if (IsBlank(c)) {
      ++pos;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      // Created before any character is read, so "" yields a token with empty text and not no
      // token at all.
      Token text{"", true};
      ++pos;
      for (;; ++pos) {
        if (pos == line.size()) throw ScenarioError("a closing quote", "end of line");
        if (line[pos] == '"') break;
        // Moves on to the escaped character, which is appended below; an escaped quote therefore
        // never reaches the test for the closing one. The length is tested first, as the backslash
        // may end the line.
        if (line[pos] == '\\') {
          ++pos;
          if (pos == line.size() || (line[pos] != '"' && line[pos] != '\\')) {
            throw ScenarioError(
                "\\\" or \\\\ after a backslash in a text",
                pos == line.size() ? "end of line" : "\\" + std::string(1, line[pos]));
          }
        }
        text.text += line[pos];
      }
      ++pos;
      // Refuses "a"b instead of silently reading two tokens.
      if (pos < line.size() && !IsBlank(line[pos]) && line[pos] != '#') {
        throw ScenarioError("a blank after a closing quote", std::string(line.substr(pos)));
      }
      tokens.push_back(std::move(text));
    } else {
      const std::size_t start = pos;
      // A hash ends a word even without a blank before it: "start#x" gives the word start.
      while (pos < line.size() && !IsBlank(line[pos]) && line[pos] != '#' && line[pos] != '"') {
        ++pos;
      }
      if (pos < line.size() && line[pos] == '"') {
        throw ScenarioError("a blank before an opening quote", std::string(line.substr(start)));
      }
      tokens.push_back(Token{std::string(line.substr(start, pos - start)), false});
    }
  }
  return tokens;
}

std::optional<ScenarioCommand> ParseScenarioLine(std::string_view line) {
  const std::vector<Token> tokens = SplitScenarioLine(line);
  if (tokens.empty()) return std::nullopt;
  TokenReader in(tokens);
  const std::string verb = in.Word(kCommands);
  ScenarioCommand command;
  if (verb == "expect") {
    command.action = Action::Expect;
    // Taken from the tokens and not from the reader, so it holds the full wording however far
    // parsing gets.
    command.expectation = JoinTokens(tokens, 1);
    ParseExpectation(in, command);
  } else {
    ParseAction(verb, in, command);
  }
  // Catches what no form has read: "start now" fails with the word now.
  in.End();
  return command;
}
