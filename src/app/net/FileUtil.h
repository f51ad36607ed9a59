// Score files and search texts: fetched once and kept in the data folder.
#pragma once

#include "app/net/APIRequest.h"

namespace app::FileUtil {

/// The name under which the file at `url` is kept; empty when the address has none that is a plain file name.
std::string getLastPath(std::string_view url);
base::Path getBgtSavePath(std::string_view bgt_url);
void CreateDirIfNotExists(const base::Path& dirFullPath);

/// With an address that names no file it shows a toast and never calls back.
void downloadBgt(const std::string& bgt_url, APIRequest::APIDownloadCompleteCallback completeCallback);
void downloadSearchKeyTxt(const std::string& url, std::string_view fileName,
                          APIRequest::APIDownloadCompleteCallback completeCallback = {});
/// A kept score that could not be read is removed, so that the next opening fetches it again; a score from anywhere
/// else, such as the user's own library, is left as it is.
void forgetUnreadableScore(const base::Path& path);

} // namespace app::FileUtil
