#pragma once

#include "sync/sync.h"
#include "widgets/page.h"

#include <span>

namespace kob {

/// A part of the app that a card of the home page leads to.
struct Section {
    /// The area that a user needs for it; none if it is open to all.
    std::optional<Area> area;
    const char* title;
    const char* description;
    const char* picture;
    std::unique_ptr<Page> (*createPage)(Scene&, Sync&);
};

/// In the order of the home page.
[[nodiscard]] std::span<const Section> sections();

} // namespace kob
