// Streams a reply into a file; the working part of `APIRequest::DownloadFile`.
#pragma once

#include "app/net/APIRequest.h"

namespace app {

std::shared_ptr<engine::HttpCall> startDownload(engine::HttpRequest request, const base::Path& savePath,
                                                APIRequest::APIDownloadProgressCallback onProgress,
                                                APIRequest::APIDownloadCompleteCallback onComplete);

} // namespace app
