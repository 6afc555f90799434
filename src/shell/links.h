#pragma once

#include <string_view>

// The pages outside the game that it leads to. A site whose host is not set tells the player so.

/// `path` begins with "/".
void OpenHelpPage(std::string_view path = "/Maplecrest/customer/faq");
/// The users' site: its front page and its help page.
void OpenCommunity();
void OpenCustomerCentre();

/// The store's page of this game, and of another app. What is not a package name is logged and opens nothing.
void OpenOwnStorePage();
void OpenStorePage(std::string_view package);
