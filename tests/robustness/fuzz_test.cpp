// The fuzz targets without libFuzzer: each gets its corpus, and seeded mutations of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#include "robustness/fuzz_targets.h"

// GoogleTest finds this through the type's namespace, so it stays outside the unnamed one. It also
// supplies the test's name, so target names must be unique and made of letters, digits and
// underscores.
void PrintTo(const FuzzTarget& target, std::ostream* stream) {
    *stream << target.name;
}

namespace {

constexpr int kMutations = 150;

std::vector<std::string> CorpusOf(const FuzzTarget& target) {
    const std::filesystem::directory_iterator folder(std::filesystem::path(CLOUDWAND_CORPUS_DIR) / target.name);
    std::vector<std::string> inputs;
    // Folders are listed in no fixed order. The set sorts the files, so that the seeded picks
    // below hit the same ones each time.
    for (const auto& file : std::set(begin(folder), end(folder))) inputs.push_back(Files::Read(file.path()).value());
    return inputs;
}

std::string Mutated(std::string input, std::mt19937& random) {
    constexpr const char* kEdges[] = {"0",   "-1", "2147483647", "-2147483648", "4294967295", "9999", "1e38",
                                      "nan", ",",  "|",          "@",           "\"",         "\xFF", ""};
    for (auto changes = 1 + random() % 3; changes > 0; --changes) {
        const std::size_t at = random() % (input.size() + 1);
        // The length of the run of digits from here on. In "a123b" at 1 it is 3, and 9999 makes it
        // "a9999b". Away from a digit it is 0, and the edge value is inserted.
        const std::size_t digits = std::min(input.find_first_not_of("0123456789", at), input.size()) - at;
        switch (random() % 8) {
            case 0: input.resize(at); break;
            case 1: input.erase(at, random() % 16); break;
            case 2: input.insert(at, input.substr(random() % (at + 1), random() % 64)); break;
            case 3: input.replace(at, 1, 1, static_cast<char>(random())); break;
            default: input.replace(at, digits, kEdges[random() % std::size(kEdges)]);
        }
    }
    return input;
}

class Reader : public testing::TestWithParam<FuzzTarget> {};

TEST_P(Reader, SurvivesItsCorpusAndMutationsOfIt) {
    std::vector<std::string> inputs = CorpusOf(GetParam());
    const std::size_t corpus_size = inputs.size();
    ASSERT_GT(corpus_size, 0);
    // The default seed makes every run try the same mutations.
    std::mt19937 random;
    for (int count = 0; count < kMutations; ++count) inputs.push_back(Mutated(inputs[random() % corpus_size], random));

    // One game takes all the inputs, so a failure may depend on those fed before it.
    FuzzedGame game(GetParam());
    for (const std::string& input : inputs) ASSERT_NO_THROW(game.Feed(input)) << testing::PrintToString(input);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Reader, testing::ValuesIn(AllFuzzTargets()), testing::PrintToStringParamName());

}  // namespace
