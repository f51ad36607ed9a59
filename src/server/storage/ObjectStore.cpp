/*
 * Serves a small object store under /oss/, with buckets as folders and objects as files below the
 * data folder. Each request first has its signature checked against the key pair in the service
 * settings, and only then is its path split into bucket and key. A signature may come in the
 * Authorization header or in the query of a pre-signed address; both are reduced to one claim,
 * from which the canonical request is rebuilt and signed again for comparison. Failures are
 * answered with an XML error body.
 */
#include "server/storage/ObjectStore.h"

#include "base/Digest.h"
#include "base/Numbers.h"
#include "base/RequestSigning.h"
#include "base/Text.h"
#include "base/Url.h"
#include "server/api/Feature.h"
#include "server/state/ServiceSettings.h"
#include "server/storage/PathsBelow.h"

#include <fmt/format.h>

namespace server {

namespace {

namespace signing = base::signing;

// How far a signed request's date may be from the server's clock.
constexpr int64_t allowedSkew = 15 * 60;
// The longest validity that a pre-signed address may ask for.
constexpr int64_t longestExpiry = 7 * 24 * 3600;

// Code and message go into the XML as they are, so they must hold no markup characters.
HttpReply error(int status, std::string_view code, std::string_view message) {
    return {.status = status,
            .contentType = "application/xml",
            .body =
                fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Code>{}</Code><Message>{}</Message>"
                            "</Error>\n",
                            code, message)};
}

HttpReply denied(std::string_view code, std::string_view message) {
    return error(403, code, message);
}

/// The query as it was sent, decoded pair by pair; "+" stays a plus, as the signature reads it.
std::vector<std::pair<std::string, std::string>> queryOf(std::string_view target) {
    // A list and not a map, so that order and repeated names survive for the signature.
    // "/oss/b?prefix=a%2Fb&list-type=2" gives ("prefix", "a/b") and ("list-type", "2").
    std::vector<std::pair<std::string, std::string>> pairs;
    const size_t mark = target.find('?');
    if (mark == std::string_view::npos)
        return pairs;
    for (const std::string& part : base::split(target.substr(mark + 1), '&', base::EmptyParts::Drop)) {
        const size_t equals = part.find('=');
        // Splitting comes before decoding, so an encoded "&" or "=" stays part of its value. A
        // part without "=" is a name with an empty value.
        pairs.emplace_back(base::unescapeUrlPart(part.substr(0, equals)),
                           equals == std::string::npos ? "" : base::unescapeUrlPart(part.substr(equals + 1)));
    }
    return pairs;
}

// The first of several equal names wins, and a missing name looks the same as an empty value.
std::string valueIn(const std::vector<std::pair<std::string, std::string>>& pairs, std::string_view name) {
    for (const auto& [key, value] : pairs)
        if (key == name)
            return value;
    return {};
}

/// "Credential=…, SignedHeaders=…, Signature=…" after the algorithm.
base::StringMap authorizationOf(std::string_view header) {
    base::StringMap parts;
    // The header must begin with the algorithm, as claimOf has checked; substr would throw on a
    // shorter one.
    for (const std::string& part : base::split(header.substr(signing::algorithm.size()), ',')) {
        const std::string trimmed = base::trim(part);
        // Only the first "=" separates, so a value may contain more of them.
        const size_t equals = trimmed.find('=');
        if (equals != std::string::npos)
            parts.set(trimmed.substr(0, equals), trimmed.substr(equals + 1));
    }
    return parts;
}

// What a request says about its own signature. Nothing in it is proven until refusalOf has gone
// through it.
struct Claim {
    std::string credential; ///< "key/20240101/region/service/aws4_request"
    std::string signedHeaderNames;
    std::string signature;
    std::string amzDate;
    int64_t expires = -1; ///< For a pre-signed address.
};

// The header takes precedence over the query. None means that the request carries neither form of
// signature.
std::optional<Claim> claimOf(const HttpRequest& request, std::vector<std::pair<std::string, std::string>>& query) {
    const std::string header = request.headers.get("authorization");
    if (header.starts_with(signing::algorithm)) {
        const base::StringMap parts = authorizationOf(header);
        return Claim{parts.get("Credential"), parts.get("SignedHeaders"), parts.get("Signature"),
                     request.headers.get("x-amz-date"), -1};
    }
    if (valueIn(query, "X-Amz-Algorithm") != signing::algorithm)
        return std::nullopt;
    // An expiry that cannot be read becomes -2, so it is turned down later and not mistaken for
    // the -1 of a signed header.
    Claim claim{valueIn(query, "X-Amz-Credential"), valueIn(query, "X-Amz-SignedHeaders"),
                valueIn(query, "X-Amz-Signature"), valueIn(query, "X-Amz-Date"),
                base::parseInt64(valueIn(query, "X-Amz-Expires")).value_or(-2)};
    // The signature was made before it could be part of the address, so it must leave the query
    // that is signed again. This is why `query` is taken by reference.
    std::erase_if(query, [](const auto& pair) { return pair.first == "X-Amz-Signature"; });
    return claim;
}

// The bucket becomes a single folder name, so it is checked before it is joined to the path. The
// key may contain slashes and is left to pathBelow. None is answered with status 400 by the
// handler.
std::optional<base::Path> objectPath(const Call& call, const std::string& bucket, const std::string& key) {
    if (!base::isPlainFileName(bucket))
        return std::nullopt;
    return pathBelow(call.options().dataFolder / "server" / "objects" / bucket, key);
}

HttpReply listObjects(const Call& call, const std::string& bucket) {
    const base::Path folder = call.options().dataFolder / "server" / "objects" / bucket;
    if (!base::isPlainFileName(bucket))
        return error(400, "InvalidBucketName", "The bucket name is not valid");
    const std::string prefix = call.text("prefix");
    std::string contents;
    int count = 0;
    for (const base::Path& file : base::listFiles(folder, base::Depth::Recursive)) {
        // Keys use "/" on every platform, hence the generic form: the file "a/c.txt" below the
        // bucket's folder has the key "a/c.txt".
        const std::string key = file.lexically_relative(folder).generic_string();
        // The prefix is compared as text, not by folder: "a" matches both "a/x" and "ab/y", and an
        // empty one matches everything.
        if (!key.starts_with(prefix))
            continue;
        ++count;
        contents += fmt::format("<Contents><Key>{}</Key><Size>{}</Size></Contents>", base::escapeMarkup(key),
                                base::fileSize(file));
    }
    // The whole listing goes into one reply, so it is never truncated, and the count covers just
    // the keys that passed the prefix.
    return {.contentType = "application/xml",
            .body = fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ListBucketResult><Name>{}</Name>"
                                "<Prefix>{}</Prefix><KeyCount>{}</KeyCount><IsTruncated>false</IsTruncated>{}"
                                "</ListBucketResult>\n",
                                bucket, base::escapeMarkup(prefix), count, contents)};
}

HttpReply handle(const Call& call) {
    // Must stay ahead of everything else, so that an unsigned request neither reads nor changes a
    // file.
    if (std::optional<HttpReply> refusal = refusalOf(call))
        return *refusal;
    const std::string& tail = call.tail();
    // "b/a/c.txt" is the key "a/c.txt" in bucket "b". Without a slash, `slash` is npos, the whole
    // tail is the bucket and the key is empty.
    const size_t slash = tail.find('/');
    const std::string bucket = tail.substr(0, slash);
    const std::string key = slash == std::string::npos ? "" : tail.substr(slash + 1);
    const std::string& method = call.request().method;
    if (key.empty()) {
        if (method == "GET" && call.text("list-type") == "2")
            return listObjects(call, bucket);
        return error(400, "InvalidRequest", "Only the listing of a bucket is served");
    }
    const std::optional<base::Path> path = objectPath(call, bucket, key);
    if (!path)
        return error(400, "InvalidObjectName", "The object key is not valid");
    if (method == "PUT") {
        if (!base::writeFile(*path, call.request().body))
            return error(500, "InternalError", "The object could not be stored");
        return {.contentType = "application/xml"};
    }
    // Deleting an object that is not there also gives 204, so a repeated delete succeeds.
    if (method == "DELETE") {
        // A key that is a prefix of others names a folder here, not an object.
        if (base::fileExists(*path))
            base::removePath(*path);
        return {.status = 204};
    }
    if (!base::fileExists(*path))
        return error(404, "NoSuchKey", "The object does not exist");
    return {.contentType = "application/octet-stream", .file = *path};
}

// One handler serves the three methods and tells them apart itself. The routes are open, so
// refusalOf is what guards them.
const Feature objectStore("", {{"GET", "/oss/*", Access::Open, handle},
                               {"PUT", "/oss/*", Access::Open, handle},
                               {"DELETE", "/oss/*", Access::Open, handle}});

} // namespace

// None lets the request go on. The checks run from the key and the date to the signature, and the
// first that fails decides the reply.
std::optional<HttpReply> refusalOf(const Call& call) {
    const HttpRequest& request = call.request();
    const std::string keyId = serviceSetting(call.database(), "oss_access_key_id").value_or("");
    const std::string secret = serviceSetting(call.database(), "oss_access_key_secret").value_or("");
    // An unset setting and an empty one both close the store; otherwise a claim with an empty key
    // id would match.
    if (keyId.empty() || secret.empty())
        return denied("AccessDenied", "The store has no key pair");
    std::vector<std::pair<std::string, std::string>> query = queryOf(request.target);
    // Has to run before `query` is moved into the canonical request, because it takes the
    // signature out.
    const std::optional<Claim> claim = claimOf(request, query);
    if (!claim)
        return denied("AccessDenied", "The request is not signed");
    const std::vector<std::string> credential = base::split(claim->credential, '/');
    // The five parts are the key id, the day and the rest of the scope, so a key id that contains
    // a slash can never match.
    if (credential.size() != 5 || credential[0] != keyId)
        return denied("InvalidAccessKeyId", "The access key is unknown");
    const std::optional<int64_t> signedAt = signing::parseAmzDate(claim->amzDate);
    // The scope repeats the day of the date: "20240101T101500Z" goes with "20240101".
    if (!signedAt || claim->amzDate.substr(0, 8) != credential[1])
        return denied("AccessDenied", "The request's date is not valid");
    // A signed header is good for 15 minutes either side of its date. A pre-signed address is good
    // from 15 minutes before its date until its expiry: signed at 10:00 with 3600, it works from
    // 9:45 to 11:00.
    if (claim->expires == -1 ? std::abs(call.now() - *signedAt) > allowedSkew
                             : claim->expires < 0 || claim->expires > longestExpiry ||
                                   call.now() > *signedAt + claim->expires || *signedAt > call.now() + allowedSkew)
        return denied("AccessDenied", "The request has expired");

    // The path goes in still encoded, as the target has it. The scope is the credential without
    // the key id and its slash, which the check of the five parts has shown to be there.
    signing::CanonicalRequest canonical{.method = request.method,
                                        .path = request.target.substr(0, request.target.find('?')),
                                        .query = std::move(query),
                                        .amzDate = claim->amzDate,
                                        .scope = claim->credential.substr(keyId.size() + 1)};
    for (const std::string& name : base::split(claim->signedHeaderNames, ';', base::EmptyParts::Drop)) {
        // The signature covers this header's value, so it could not be worked out again without
        // it.
        if (!request.headers.contains(name))
            return denied("SignatureDoesNotMatch", "A signed header is missing");
        canonical.headers.emplace_back(name, request.headers.get(name));
    }
    // Whoever signs an address in advance does not know the body yet, so a fixed marker stands in
    // for its hash.
    if (claim->expires != -1) {
        canonical.payloadHash = signing::unsignedPayload;
    } else {
        const std::string declared = request.headers.get("x-amz-content-sha256");
        const std::string actual = base::sha256(request.body);
        // A declared hash must fit the body, or the signature would vouch for a body other than
        // the one received. With no hash declared, the actual one is used; a body declared as
        // unsigned is not compared.
        if (!declared.empty() && declared != signing::unsignedPayload && declared != actual)
            return error(400, "XAmzContentSHA256Mismatch", "The body is not the one signed");
        canonical.payloadHash = declared.empty() ? actual : declared;
    }
    // Any difference in method, path, query, signed headers, date, scope or payload hash leads to
    // another signature.
    if (!base::secretsEqual(signing::signatureOf(canonical, secret), claim->signature))
        return denied("SignatureDoesNotMatch", "The signature does not match");
    return std::nullopt;
}

} // namespace server
