// The text form of a script: one step a line.
#include "UniString.hpp"
#include "host/src/dialogs/Script.hpp"
#include "host/src/dialogs/Text.hpp"

#include <cstdlib>
#include <sstream>

namespace Host {
namespace Dialogs {
namespace {

struct Form {
    const char* word;
    Action action;
    const char* arguments; // i item, n integer, d number, t quoted text, x text or integer, w word, o
                           // optional integer
};

// ParseScript looks steps up by word, and Describe goes from action to word. Code has no row
// because a text file cannot express it. A row may use at most three integer letters, as a step
// has the slots a, b and c.
const Form forms[] = {
    {"click", Action::Click, "i"},
    {"type", Action::Type, "it"},
    {"keys", Action::Keys, "it"},
    {"number", Action::Number, "id"},
    {"choose", Action::Choose, "ix"},
    {"pick", Action::Pick, "in"},
    {"scroll", Action::Scroll, "in"},
    {"select-row", Action::SelectRow, "in"},
    {"click-row", Action::ClickRow, "inn"},
    {"drag-row", Action::DragRow, "inn"},
    {"hover-row", Action::HoverRow, "inn"},
    {"tooltip", Action::ToolTip, "io"},
    {"user-click", Action::UserClick, "inn"},
    {"user-move", Action::UserMove, "inn"},
    {"update", Action::Update, "i"},
    {"wheel", Action::Wheel, "innn"},
    {"select-tab", Action::SelectTab, "in"},
    {"idle", Action::Idle, ""},
    {"resize", Action::Resize, "nn"},
    {"close-box", Action::CloseBox, ""},
    {"answer", Action::Answer, "n"},
    {"snapshot", Action::Snapshot, "w"},
    {"expect", Action::Expect, "iwx"},
};

// Splits a line into words; a quoted word keeps its blanks, \" and \\ are escapes.
bool Words(const std::string& line, std::vector<std::pair<std::string, bool>>* words, std::string* error) {
    // Each word carries a flag telling whether it was quoted, so that later checks can tell "5" as
    // a text from 5 as a number.
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            std::string word;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // A backslash takes the next character as it stands, whatever it is: \" gives a
                // quote and \n gives a plain n.
                if (c == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            // The loop also ends when the line runs out, so the flag is what tells a finished text
            // from a cut-off one.
            if (!closed) {
                *error = "a text without its closing quote";
                return false;
            }
            words->emplace_back(word, true);
        } else {
            // An unquoted word runs to the next blank, so a quote inside it is an ordinary
            // character: ab"c is one word.
            size_t end = line.find_first_of(" \t", i);
            if (end == std::string::npos)
                end = line.size();
            words->emplace_back(line.substr(i, end - i), false);
            i = end;
        }
    }
    return true;
}

// The whole text has to be a decimal number within the bounds: "12x" fails because reading stops
// at x. The empty test is needed since strtol would stop at the terminator there and look
// successful. *value is overwritten even on failure.
bool Integer(const std::string& text, long low, long high, long* value) {
    char* end = nullptr;
    *value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && *value >= low && *value <= high;
}

} // namespace

bool IsSafeName(const std::string& name) {
    // Refusing a leading dot rules out "." and ".." as names; path separators fail in the loop
    // below because they are not in the permitted set.
    if (name.empty() || name[0] == '.')
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '_' || c == '.'))
            return false;
    return true;
}

std::string Describe(const Step& step) {
    std::string text;
    // A step read from a file is quoted as written. One built in C++ has no source, so it is put
    // together from the table, without its a, b and c values.
    if (!step.source.empty()) {
        text = "\"" + step.source + "\"";
    } else {
        for (const Form& form : forms)
            if (form.action == step.action)
                text = form.word;
        if (step.action == Action::Code)
            text = "code";
        if (step.item != 0)
            text += " " + std::to_string(step.item);
        if (step.action == Action::Expect)
            text += " " + step.name;
        if (step.hasText)
            text += " \"" + Utf8(step.text) + "\"";
    }
    if (step.line > 0)
        text += " (line " + std::to_string(step.line) + ")";
    if (step.dialog != 0)
        text += " in dialog " + std::to_string(step.dialog);
    if (step.page != 0)
        text += " on page " + std::to_string(step.page);
    return text;
}

// Appends to *steps and stops at the first bad line. Steps from earlier lines stay in the vector
// then, so a caller has to go by the result. An empty text succeeds and adds nothing.
bool ParseScript(const std::string& text, std::vector<Step>* steps, std::string* error) {
    std::istringstream lines(text);
    // These persist from line to line: "in" and "page" set them, and each later step takes a copy.
    short dialog = 0, page = 0;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // getline strips the line feed alone, so files with CRLF endings would otherwise leave a
        // carriage return in the last word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::pair<std::string, bool>> words;
        std::string why;
        // Returns false so that a check can report and leave in one statement. The message carries
        // the line's number and its text.
        auto fail = [&](const std::string& what) {
            *error = "line " + std::to_string(number) + ": " + what + ": " + line;
            return false;
        };
        if (!Words(line, &words, &why))
            return fail(why);
        // The mark is looked for in the first word, so an indented # line is skipped too. Later in
        // a line it has no such meaning: "click 3 # x" fails with too many arguments.
        if (words.empty() || words[0].first[0] == '#')
            continue;
        const std::string& word = words[0].first;
        long value = 0;
        if (word == "in" || word == "page") {
            if (words.size() != 2 || !Integer(words[1].first, 0, 32767, &value))
                return fail(std::string("\"") + word + "\" takes a resource id");
            if (word == "in") {
                dialog = short(value);
                // A page belongs to a dialog, so naming a dialog clears the page; "page" therefore
                // has to come after "in". An id of 0 lifts the restriction again.
                page = 0;
            } else {
                page = short(value);
            }
            continue;
        }
        const Form* form = nullptr;
        for (const Form& each : forms)
            if (word == each.word)
                form = &each;
        if (form == nullptr)
            return fail("unknown step \"" + word + "\"");
        Step step;
        step.action = form->action;
        step.dialog = dialog;
        step.page = page;
        step.line = number;
        step.source = line.substr(line.find_first_not_of(" \t"));
        // Integer arguments fill these in order, with the item kept apart: "wheel 5 2 10 20" gives
        // item 5, a 2, b 10 and c 20.
        std::vector<Int32*> integers{&step.a, &step.b, &step.c};
        size_t nextInteger = 0;
        size_t w = 1;
        // The form's letters and the line's words advance together; w starts at 1 to pass over the
        // step's own word.
        for (const char* a = form->arguments; *a != '\0'; ++a, ++w) {
            bool have = w < words.size();
            // Handled ahead of the check for missing words, since this argument may be absent; its
            // slot then keeps 0.
            if (*a == 'o') {
                if (have && (words[w].second || !Integer(words[w].first, -32768, 32767, &value)))
                    return fail("expected a number");
                if (have)
                    *integers[nextInteger] = Int32(value);
                ++nextInteger;
                continue;
            }
            if (!have)
                return fail(std::string("\"") + word + "\" needs more arguments");
            const auto& [argument, quoted] = words[w];
            switch (*a) {
            case 'i':
                if (quoted || !Integer(argument, 1, 32767, &value))
                    return fail("expected an item number, not \"" + argument + "\"");
                step.item = short(value);
                break;
            case 'n':
                // The lower bound is one above the smallest 32-bit value, so -2147483648 is
                // refused.
                if (quoted || !Integer(argument, -2147483647L, 2147483647L, &value))
                    return fail("expected a whole number, not \"" + argument + "\"");
                *integers[nextInteger++] = Int32(value);
                break;
            case 'd': {
                char* end = nullptr;
                step.number = std::strtod(argument.c_str(), &end);
                if (quoted || argument.empty() || *end != '\0')
                    return fail("expected a number, not \"" + argument + "\"");
                break;
            }
            case 't':
                if (!quoted)
                    return fail("expected a quoted text");
                step.text = Utf16(argument);
                step.hasText = true;
                break;
            // Quoting decides the meaning: choose 4 "Oak" goes by text, choose 4 2 by position. An
            // unquoted 2.7 is kept whole in number and cut to 2 in a.
            case 'x':
                if (quoted) {
                    step.text = Utf16(argument);
                    step.hasText = true;
                } else {
                    char* end = nullptr;
                    step.number = std::strtod(argument.c_str(), &end);
                    if (argument.empty() || *end != '\0')
                        return fail("expected a quoted text or a number, not \"" + argument + "\"");
                    step.a = Int32(step.number);
                }
                break;
            case 'w':
                // An empty word can arise only from a pair of quotes with nothing between them.
                if (argument.empty())
                    return fail("expected a name");
                // A snapshot's name becomes part of a file name in the snapshot folder.
                if (step.action == Action::Snapshot && !IsSafeName(argument))
                    return fail("a snapshot name takes letters, digits, '-', '_' and '.' only, not \"" +
                                argument + "\"");
                step.name = argument;
                break;
            }
        }
        // w now stands just past the words used. An optional argument left out carries it beyond
        // the end, so the test is "less than" and not "unequal".
        if (w < words.size())
            return fail("too many arguments");
        steps->push_back(step);
    }
    return true;
}

} // namespace Dialogs
} // namespace Host
