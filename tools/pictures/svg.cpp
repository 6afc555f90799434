/*
 * Finds sizes and content in SVG text by plain search, without an XML parser. RootTag cuts out the
 * opening tag first, so attributes of inner elements are not mistaken for the root's.
 */
#include "svg.h"

#include <fmt/format.h>

#include <regex>
#include <stdexcept>
#include <string>

namespace pictures::svg {
namespace {

std::string_view RootTag(std::string_view document) {
    const size_t open = document.find("<svg");
    // If "<svg" is missing, this search starts at npos and fails too, so one check covers both.
    const size_t close = document.find('>', open);
    if (close == std::string_view::npos) throw std::runtime_error("no <svg> element");
    return document.substr(open, close + 1 - open);
}

}  // namespace

std::optional<double> RootNumber(std::string_view document, std::string_view attribute) {
    const std::string tag(RootTag(document));
    // The leading space keeps "width" from matching inside "stroke-width". Values such as "100%"
    // or "5em" don't match and count as absent.
    const std::regex pattern(fmt::format(R"(\s{}\s*=\s*["'](\d+(\.\d+)?)(px)?["'])", attribute));
    std::smatch match;
    if (!std::regex_search(tag, match, pattern)) return std::nullopt;
    return std::stod(match[1]);
}

std::string_view Content(std::string_view document) {
    const size_t begin = document.find("<svg") + RootTag(document).size();
    // The last closing tag is taken, so nested svg elements stay inside the content.
    const size_t end = document.rfind("</svg>");
    if (end == std::string_view::npos || end < begin) throw std::runtime_error("no </svg> tag");
    return document.substr(begin, end - begin);
}

}  // namespace pictures::svg
