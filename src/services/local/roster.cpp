/*
 * Builds the sample friends and their waiting messages from one asset. The friends have to be read
 * first, because each message finds its sender among them and takes the id and nickname from
 * there.
 */
#include "services/local/roster.h"

#include <algorithm>

#include "engine/files.h"
#include "engine/json_value.h"
#include "services/local/local_pictures.h"

Roster Roster::Read() {
    const JsonValue file = JsonValue::Parse(Files::ReadAsset("Text/roster.json"));
    Roster roster{.own_nickname = file["nickname"].Text()};
    for (const JsonValue& listed : file["friends"].Items()) {
        // Without a picture the address stays empty, since the folder alone would look like
        // something to fetch.
        const std::string picture = listed["picture"].Text();
        // A friend plays if a score is listed at all: a score of 0 counts, a missing one does not.
        roster.friends.push_back(
            {.person = {.userId = listed["id"].Text(),
                        .nickname = listed["name"].Text(),
                        .profileImageUrl = picture.empty() ? "" : LocalPictures::AddressOf(picture)},
             .plays = listed["score"].Exists(),
             .blocks_messages = listed["blocksMessages"].IsTrue(),
             .supported_device = !listed["unsupportedDevice"].IsTrue(),
             .score = listed["score"].Int(),
             .public_data = listed["publicData"].Text()});
    }
    for (const JsonValue& listed : file["messages"].Items()) {
        // A message from someone who is not a listed friend is dropped.
        if (const Entry* sender = roster.Find(listed["from"].Text())) {
            roster.messages.push_back(
                {listed["id"].Text(), sender->person.userId, sender->person.nickname, listed["data"].Text()});
        }
    }
    return roster;
}

const Roster::Entry* Roster::Find(std::string_view user_id) const {
    const auto found =
        std::ranges::find_if(friends, [&](const Entry& entry) { return entry.person.userId == user_id; });
    // Points into the vector, so it is good only until the friends change.
    return found == friends.end() ? nullptr : &*found;
}
