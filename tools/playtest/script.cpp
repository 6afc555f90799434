/*
 * Reads a script line by line, turns each line into an action and runs it on the player at once.
 * ReadCommand takes the command's name and arguments from an Arguments object and returns a
 * closure; RunScript calls it and answers "ok". A line that cannot be read throws UnreadableLine
 * and a command that fails throws PlayFailure, and either one ends the script with its own result.
 * The player and the output stream are shared by reference throughout.
 */
#include "playtest/script.h"

#include <istream>
#include <ostream>

#include "engine/text.h"
#include "playtest/player.h"

namespace {

// Kept apart from PlayFailure so that a badly written script and a failed play give different
// results.
struct UnreadableLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The rest of a command's line, taken apart from the left.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    std::string_view Word() {
        // find_first_not_of gives npos when only blanks are left, and removing more than the size
        // is undefined, hence the min. Word then returns an empty view, which the number readers
        // refuse.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
        const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
        // Only one blank goes with it: more are part of a text that follows.
        rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
        return word;
    }

    float Number() { return Require(ParseFloat(Word()), "a number"); }
    int Finger() { return Require(ParseInteger(Word()), "a finger's number"); }
    // Braces evaluate from left to right, so x is read before y. Ordinary call arguments would not
    // promise that.
    Vec2 Point() { return {Number(), Number()}; }
    // Takes the whole rest of the line, because the blank between date and time would split it for
    // Word.
    DateTime Moment() {
        return Require(DateTime::ParseExact(Trim(Text()), "yyyy-MM-dd HH:mm:ss"), "YYYY-MM-DD HH:MM:SS");
    }

    Player::From Source() {
        const std::string_view word = Word();
        // A bare "start" therefore means the local save.
        if (word.empty() || word == "local") return Player::From::Local;
        if (word == "messenger") return Player::From::Messenger;
        if (word == "chooser") return Player::From::Chooser;
        throw UnreadableLine("expected local, messenger or chooser");
    }

    float Duration() {
        const float seconds = Number();
        // Written as what is allowed, so that NaN, which fails both comparisons, is refused along
        // with negative and huge values.
        return Require(seconds >= 0 && seconds < 1e9f ? std::optional(seconds) : std::nullopt, "a duration");
    }

    std::string TextOrNothing() {
        // Emptying rest_ here is what lets End succeed after a text.
        std::string text(std::exchange(rest_, {}));
        for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
        return text;
    }

    std::string Text() { return Require(rest_.empty() ? std::nullopt : std::optional(TextOrNothing()), "a text"); }

    void End() const {
        if (!Trim(rest_).empty()) throw UnreadableLine("there is too much on the line");
    }

private:
    static constexpr std::string_view kBlanks = " \t";

    template <class T>
    static T Require(std::optional<T> value, const std::string& what) {
        if (!value) throw UnreadableLine("expected " + what);
        return *value;
    }

    // A view into the caller's line, as are the results of Word. Actions must hold copies, which
    // is why texts are returned as strings.
    std::string_view rest_;
};

using Action = std::function<void()>;

/// A scene that has just loaded has not painted its GUI, so the next command would neither see nor hit it.
void StartAndShow(Player& player, Player::From source) {
    player.Start(source);
    player.Frame();
}

/// Reads the whole line before anything is done, so that a bad line has no effect.
Action ReadCommand(std::string_view line, Player& player, std::ostream& output) {
    Arguments next(line);
    // The arguments are evaluated before this body runs, so End sees only what they left over. The
    // closure copies them and refers only to the player.
    const auto call = [&](auto operation, auto... arguments) -> Action {
        next.End();
        return [=, &player] { std::invoke(operation, player, arguments...); };
    };
    const auto call_with_finger = [&](auto operation) {
        // Read in its own statement, since the order of call arguments is unspecified. "down 0 100
        // 200" must give finger 0 at (100, 200).
        const int finger = next.Finger();
        return call(operation, finger, next.Point());
    };

    const std::string_view name = next.Word();
    if (name == "start") return call(StartAndShow, next.Source());
    if (name == "wait") return call(&Player::Wait, next.Duration());
    if (name == "tap") return call(&Player::Tap, next.Point());
    if (name == "down") return call_with_finger(&Player::Down);
    if (name == "move") return call_with_finger(&Player::Move);
    if (name == "up") return call(&Player::Up, next.Finger());
    if (name == "press") return call(&Player::Press, next.Text());
    if (name == "back") return call(&Player::Back);
    if (name == "type") return call(&Player::Type, next.TextOrNothing());
    if (name == "until") return call(&Player::Until, next.Text());
    if (name == "expect") return call(&Player::Expect, next.Text());
    if (name == "absent") return call(&Player::Absent, next.Text());
    if (name == "texts") return call([&output](const Player& looking) { output << Describe(looking.Texts()); });
    if (name == "shot") return call(&Player::Shot, next.Text());
    if (name == "clock") return call(&Player::SetClock, next.Moment());
    if (name == "pause") return call(&Player::Pause);
    if (name == "resume") return call(&Player::Resume);
    if (name == "quit") return call(&Player::Quit);
    throw UnreadableLine("there is no such command");
}

}  // namespace

ScriptResult RunScript(Player& player, std::istream& script, std::ostream& output) {
    std::string line;
    try {
        while (std::getline(script, line)) {
            // getline strips only the line feed, so a file with CRLF endings would leave the
            // carriage return in a text argument.
            if (line.ends_with('\r')) line.pop_back();
            if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
            ReadCommand(line, player, output)();
            // endl flushes, so whoever drives the script sees the answer before sending the next
            // command.
            output << "ok" << std::endl;
            // Lines after a quit are not read. Control still reaches the Quit below, so Quit has
            // to bear a second call.
            if (Trim(line) == "quit") break;
        }
        // A failure while closing, or a fault found afterwards, is then reported under "quit" and
        // not under the last line read.
        line = "quit";
        player.Quit();
        Player::ExpectNoFaults();
        return ScriptResult::Passed;
    } catch (const UnreadableLine& problem) {
        output << "error: " << line << ": " << problem.what() << std::endl;
        return ScriptResult::Unreadable;
    } catch (const PlayFailure& failure) {
        output << "fail: " << line << '\n' << failure.what() << '\n' << Describe(player.Texts()) << std::flush;
        return ScriptResult::Failed;
    }
}
