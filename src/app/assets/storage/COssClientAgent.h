// A thin object over an object-store client, for tools that publish or fetch hot-update files: every operation
// forwards to the client and hands back its result. The client speaks the common object-store protocol, signing each
// request with version 4 signatures.
#pragma once

#include <any>
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace app::CC_HotFixUsing {

/// A refusal or a network failure, with the HTTP status (0 for the network) and the store's error code.
struct ObjectStoreError : std::runtime_error {
    ObjectStoreError(int status, std::string code, const std::string& message)
        : runtime_error(message), status(status), code(std::move(code)) {}
    int status;
    std::string code;
};

struct ObjectSummary {
    std::string key;
    int64_t size = 0;
};

/// An address, as the second constructor and the pre-signed GET take it.
struct Uri {
    std::string text;
};

class ObjectStoreClient {
public:
    /// `endpoint` is a host name or a URL; objects are addressed as endpoint/bucket/key.
    ObjectStoreClient(std::string endpoint, std::string accessKeyId, std::string accessKeySecret,
                      std::string region = "us-east-1");

    void putObject(const std::string& bucket, const std::string& key, const std::string& content) const;
    std::string getObject(const std::string& bucket, const std::string& key) const;
    std::string getObject(const Uri& signedUrl) const;
    void deleteObject(const std::string& bucket, const std::string& key) const;
    bool doesObjectExist(const std::string& bucket, const std::string& key) const;
    std::vector<ObjectSummary> listObjects(const std::string& bucket, const std::string& prefix) const;
    /// A GET address that needs no key, valid for `seconds` from `now` (Unix seconds).
    Uri generatePresignedUri(const std::string& bucket, const std::string& key, int64_t seconds, int64_t now) const;

private:
    std::string urlOf(const std::string& bucket, const std::string& key) const;
    /// The key pair as the signing transfer takes it, "id:secret".
    std::string credentials() const { return _accessKeyId + ":" + _accessKeySecret; }

    std::string _endpoint, _accessKeyId, _accessKeySecret, _region;
};

/// A begun operation: its caller state, and its result once the worker has finished.
class PendingOperation {
public:
    explicit PendingOperation(std::any state) : AsyncState(std::move(state)) {}
    ~PendingOperation();

    /// Blocks until the operation ended; throws what it threw.
    void wait();
    const std::any AsyncState;
    std::vector<ObjectSummary> listing;

private:
    friend class COssClientAgent;
    /// Held while the worker's handle is stored, which the worker waits for before it reads it.
    std::mutex _starting;
    std::thread _worker;
    std::exception_ptr _failure;
};

class COssClientAgent {
public:
    using Completion = std::function<void(const std::shared_ptr<PendingOperation>&)>;

    COssClientAgent(const std::string& endpoint, const std::string& accessKeyId, const std::string& accessKeySecret);
    COssClientAgent(const Uri& endpoint, const std::string& accessKeyId, const std::string& accessKeySecret);

    /// The callback gets true once the upload has finished.
    void S_PutObject(const std::string& bucketName, const std::string& key, std::istream& content,
                     const std::function<void(bool)>& callback);
    /// The completion runs on the worker thread.
    std::shared_ptr<PendingOperation> S_BeginPutObject(const std::string& bucketName, const std::string& key,
                                                       const std::string& fileToUpload, Completion callback,
                                                       std::any state);
    std::unique_ptr<std::istream> S_GetObject(const std::string& bucketName, const std::string& key);
    std::unique_ptr<std::istream> S_GetObject(const Uri& signedUrl);
    void S_DeleteObject(const std::string& bucketName, const std::string& key);
    bool S_DoesObjectExist(const std::string& bucketName, const std::string& key);
    std::shared_ptr<PendingOperation> S_BeginListObjects(const std::string& bucketName, const std::string& prefix,
                                                         Completion callback, std::any state);

    /// Shared with the operations begun, which may outlast the agent.
    std::shared_ptr<ObjectStoreClient> ossClient;

private:
    std::shared_ptr<PendingOperation> begin(std::function<void(PendingOperation&)> work, Completion callback,
                                            std::any state);
};

} // namespace app::CC_HotFixUsing
