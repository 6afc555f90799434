#pragma once

#include <optional>
#include <string_view>

// The little that the tool needs to know of an SVG document. Both functions throw on malformed input.
namespace pictures::svg {

// A numeric attribute of the root element, if it is there.
std::optional<double> RootNumber(std::string_view document, std::string_view attribute);

// What stands between the root element's tags.
std::string_view Content(std::string_view document);

}  // namespace pictures::svg
