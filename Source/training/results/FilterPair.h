#pragma once

/// Which of the logged-on user's two result filters a filter dialog edits.
enum class FilterPair {
    View, // the results views and graphs
    Export, // the results exports
};
