#pragma once

#include <string>
#include <vector>

/// The built-in training content, from its readable sources to the files the program reads.
///
/// Sources, in the content folder (UTF-8, LF line ends):
///   drilltexts/<set>/<text>.txt   drill texts (Mac Roman-able, no "@": readers drop it), or
///                                 image lists (kept with their line feeds; their pictures
///                                 come from pictures/, which staging installs itself)
///   options/<set>.txt             custom option sets (OptionSetSource)
///   drills/<set>.txt              drill sets (DrillSetSource)
/// Output, laid out as in the data folder:
///   DrillText/<set>/<text>.txt, CustomOptions3/<set>.db, Drills3/<set>.db
/// where a hidden voice set (HiddenVoiceSets) is written under its hidden name, and the
/// manifest "hidden-sets" that names each hidden set's visible name for staging.
class TrainingContent final {
public:
    TrainingContent() = delete;

    static constexpr const char* kTextSources = "drilltexts";
    static constexpr const char* kOptionSources = "options";
    static constexpr const char* kDrillSources = "drills";
    static constexpr const char* kHiddenSetsManifest = "hidden-sets";

    /// Writes the whole output afresh into outputFolder (its three folders replaced); the
    /// problems of the sources, empty when every one was usable and written.
    static std::vector<std::string> build(const std::string& contentFolder, const std::string& outputFolder);

    /// The file name a built set gets in its data folder's folder: "<set>.db", or the hidden
    /// name of a voice set.
    static std::string setFileName(const std::string& folder, const std::string& setName);
};
