// Copies packaged files out into the app data folder, one at a time, skipping those that are there.
#pragma once

#include "app/core/Singleton.h"

namespace app::Utils {

class CopyFileUtil : public SceneSingleton<CopyFileUtil> {
public:
    /// The keys of all voice prompts, in the table's order; the launch connects it.
    static inline engine::Callback<std::vector<std::string>()> voiceClipKeys;

    /// The voice clips. The callback runs at the end, whatever has failed; at once when nothing is missing.
    void copyMp3List(engine::Action callback = {});
    /// The missing ".mp3", ".bgt" and ".cs" files among `files`, from `index` on. Both folders end in "/".
    void copyList(std::vector<std::string> files, int index, std::string oldMp3BasePath, std::string newMp3BasePath,
                  engine::Action callback);
    /// Whether `target` is there whole: a copy that a power cut or a damaged disk left short is no copy.
    static bool isCopied(const std::string& source, const std::string& target);
    /// Replaces `des` as a whole or not at all. The callback gets the content; "" when it could not be read.
    static engine::Task copyFile(std::string src, std::string des,
                                 engine::Callback<void(const std::string&)> callback = {});
    /// A pack by its manifest; the callback gets all names in it. Empty folders mean the packaged pack and its place.
    void copyCameraFilterList(std::string oldFilterBasePath, std::string newFileterBasePath,
                              engine::Callback<void(const std::vector<std::string>&)> callback);

private:
    using SourceOf = std::function<std::string(const std::string& name)>;

    static engine::Task copyMissing(std::vector<std::string> names, SourceOf sourceOf, std::string targetFolder,
                                    engine::Action done);
};

} // namespace app::Utils
