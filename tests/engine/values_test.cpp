/*
 * Checks the plain value helpers: number and date text, ciphers, hashes, Base64 and random ranges.
 * Most tests run a table of inputs against exact results, then a list of malformed inputs that a
 * reader must refuse by returning nothing rather than a partial value.
 */
#include <gtest/gtest.h>

#include "engine/crypto.h"
#include "engine/random.h"
#include "engine/text.h"
#include "support/game_test.h"

namespace {

using namespace std::string_literals;

// 0.285f and 0.005f are stored slightly below the decimals written here, yet must round up, so
// rounding has to follow the short decimal and not the exact binary value. A negative number that
// rounds to zero loses its sign, and a pattern of "00" pads 7 but does not cut 123.
TEST(Text, NumberPatternsRoundHalvesAwayFromZero) {
    const std::vector<std::tuple<float, std::string, std::string>> cases{
        {0.5f, "0", "1"},          {2.5f, "0", "3"},         {-2.5f, "0", "-3"},       {0.25f, "0.0", "0.3"},
        {0.285f, "0.00", "0.29"},  {99.96f, "0.0", "100.0"}, {7, "00", "07"},          {123, "00", "123"},
        {-0.004f, "0.00", "0.00"}, {0, "0.0", "0.0"},        {0.005f, "0.00", "0.01"}, {1e10f, "0", "10000000000"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text);
    EXPECT_EQ(FormatGeneral(42.6f), "42.6");
    EXPECT_EQ(FormatGeneral(100), "100");
}

TEST(Text, ReadersRefuseWhatIsNotWhollyANumber) {
    EXPECT_EQ(ParseInteger(" -12 "), -12);
    EXPECT_EQ(ParseInteger("+7"), 7);
    // 2147483648 is one more than a 32-bit int holds.
    for (const char* bad : {"", "1x", "+-1", "2147483648", "1.0"}) EXPECT_FALSE(ParseInteger(bad)) << bad;
    for (const char* bad : {"", "nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
    // The letter and the syllable take one unit each and the emoji a surrogate pair, which makes
    // four; the three malformed bytes at the end add two.
    EXPECT_EQ(Utf16Length("a구😀\xFF\xE2\x82"), 6);
}

// Twelve o'clock is the edge case of the half-day markers: 12 AM is hour 0 and 12 PM stays 12.
// With a marker, hour 13 is refused.
TEST(DateTime, ReadsEveryGeneralFormAndOnlyRealMoments) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"2024-02-29 23:59:58", "2024-02-29 23:59:58"},         {"2026-03-02 오후 1:05:09", "2026-03-02 13:05:09"},
        {"2026-03-02 오전 12:05:09", "2026-03-02 00:05:09"},    {"03/02/2026 13:05:09", "2026-03-02 13:05:09"},
        {"3/2/2026 12:05:09 PM", "2026-03-02 12:05:09"},        {"12/31/2026 11:05:09 AM", "2026-12-31 11:05:09"},
        {"2026-03-02T13:05:09.25+09:00", "2026-03-02 13:05:09"}};
    for (const auto& [text, general] : cases) EXPECT_EQ(At(text).ToString(), general);
    for (const char* bad : {"", "2026-02-29 00:00:00", "2026-03-02 24:00:00", "0000-01-01 00:00:00",
                            "2026-03-02 10:00:00x", "3/2/2026 13:05:09 PM", "2026-03-02 10:00:0"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(DateTime, FixedFormsAndMarkers) {
    EXPECT_EQ(At("2026-03-02 13:05:09").Format("yy/MM/dd hh:mm:ss"), "26/03/02 01:05:09");
    EXPECT_EQ(DateTime::ParseExact("2603021305", "yyMMddHHmm"), At("2026-03-02 13:05:00"));
    // The pattern has no year, so the third argument supplies it; 29 February is a real date only
    // because 2028 is a leap year.
    EXPECT_EQ(DateTime::ParseExact("022913", "MMddHH", 2028), At("2028-02-29 13:00:00"));
    EXPECT_EQ(At("0001-01-01 00:00:00"), DateTime::Min());
    EXPECT_EQ(DateTime::Max().ToString(), "9999-12-31 23:59:59");
    // Sums beyond either end stop at Max or Min instead of overflowing.
    EXPECT_EQ(DateTime::Max().AddDays(1e300), DateTime::Max());
    EXPECT_EQ(DateTime::Min().AddSeconds(-1), DateTime::Min());
    EXPECT_EQ(At("2026-12-31 23:30:00").AddHours(1).Date(), At("2027-01-01"));
}

TEST(Crypto, MatchesPublishedVectors) {
    // FIPS 81, table C1.
    const std::string des_key = "\x01\x23\x45\x67\x89\xab\xcd\xef", des_iv = "\x12\x34\x56\x78\x90\xab\xcd\xef";
    const std::string des = DesCbcEncrypt("Now is the time ", des_key, des_iv);
    // Only the first 16 bytes are compared, as padding follows them. The s suffix keeps the zero
    // byte inside the literal from ending it.
    EXPECT_EQ(des.substr(0, 16), "\xe5\xc7\xcd\xde\x87\x2b\xf2\x7c\x43\xe9\x34\x00\x8c\x38\x9c\x0f"s);
    EXPECT_EQ(DesCbcDecrypt(des, des_key, des_iv), "Now is the time ");

    // NIST SP 800-38A, F.1.1.
    const std::string aes_key = "\x2b\x7e\x15\x16\x28\xae\xd2\xa6\xab\xf7\x15\x88\x09\xcf\x4f\x3c";
    const std::string block = "\x6b\xc1\xbe\xe2\x2e\x40\x9f\x96\xe9\x3d\x7e\x11\x73\x93\x17\x2a";
    const std::string aes = Aes128EcbEncrypt(block, aes_key);
    EXPECT_EQ(aes.substr(0, 16), "\x3a\xd7\x7b\xb4\x0d\x7a\x36\x60\xa8\x9e\xca\xf3\x24\x66\xef\x97");
    EXPECT_EQ(Aes128EcbDecrypt(aes, aes_key), block);

    // RFC 1321 and RFC 4648.
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }

    // Nothing at all, a text without its padding block, and one that is not a whole number of
    // blocks.
    for (const std::string& bad : {""s, des.substr(0, 16), des.substr(1)})
        EXPECT_FALSE(DesCbcDecrypt(bad, des_key, des_iv));
    // Padding must fill the last group of four and end the text; a single letter before it carries
    // 6 bits, too few for a byte.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Z!=="}) EXPECT_FALSE(Base64Decode(bad)) << bad;
}

// A source that returns exactly 1 must still give 5 for whole numbers from 3 to 5; scaling by the
// three choices alone would give 3 + 3 = 6.
TEST(Random, DrawsIncludeBothEnds) {
    for (const double end : {0.0, 1.0}) {
        Random::SetSource([=] { return end; });
        EXPECT_EQ(Random::Between(-1.f, 100.f), end == 0 ? -1 : 100);
        EXPECT_EQ(Random::Between(3, 5), end == 0 ? 3 : 5);
    }
}

}  // namespace
