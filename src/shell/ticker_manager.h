#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"

class JsonValue;

/// The one-line ticker of the game screen, with its strip. It shows the game server's lines in turn, or random
/// tips while the server has sent none.
class TickerManager : public Component {
public:
    static inline TickerManager* Instance = nullptr;

    TickerManager();

    void Start() override { SetMessage(); }
    void Update() override;

    /// Takes a reply's "tickerList". Anything but an array with elements changes nothing.
    static void SetMessages(const JsonValue& list);

    /// Starts the next line across the strip.
    void SetMessage();
    const std::string& Line() const { return line_.text; }

private:
    std::vector<std::string> Messages;
    std::size_t message_index = 0;

    ScreenPicture strip_;
    Text line_;
    InstanceSlot<TickerManager> slot_{Instance, this};
};
