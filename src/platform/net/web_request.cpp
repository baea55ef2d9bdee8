/*
 * Runs one GET on a curl multi handle that holds a single easy handle, so that the caller drives
 * it in small steps. The constructor sets the options and hands the easy handle over, but nothing
 * is sent until `Poll` performs a step. `Receive` gathers the answer in `Transfer`, and `Poll`
 * notes the end once, in `done` and `error`, from which `Succeeded` and `ErrorText` answer.
 */
#include "platform/net/web_request.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cctype>

namespace dentwell {
namespace {

constexpr std::size_t kLargestBody = 64 << 20;
constexpr long kMostRedirects = 5;
/// Frames that are not drawn take no time at all, and would use up a script's patience before any server answers.
constexpr int kPollMilliseconds = 1;

// Returning 0 for a piece that would take the body past the cap makes curl end the transfer with a
// write error; what came before stays in the body.
std::size_t Receive(char* data, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestBody) return 0;
    body.append(data, count);
    return count;
}

}  // namespace

struct WebRequest::Transfer {
    // The easy handle must leave the multi handle before either is cleaned up, and the header list
    // must outlast the transfer, since curl does not copy it.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    std::string body;
    std::string error;
    bool done = false;
};

WebRequest::WebRequest(const std::string& url, const Headers& headers, float timeoutSeconds)
    : transfer(std::make_unique<Transfer>()) {
    for (const auto& [name, value] : headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        // A line break in a name or value would begin another header, so such a pair is left out,
        // without an error.
        if (line.find_first_of("\r\n") == line.npos)
            transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https cannot be redirected to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http://") ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    // curl keeps this bare pointer; it stays valid because `Transfer` is on the heap and owns both
    // the body and the handle.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_multi_add_handle(transfer->multi, easy);
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    if (transfer->done) return true;
    int remaining = 0;
    curl_multi_wait(transfer->multi, nullptr, 0, kPollMilliseconds, nullptr);
    curl_multi_perform(transfer->multi, &remaining);
    const CURLMsg* message = curl_multi_info_read(transfer->multi, &remaining);
    if (!message) return false;
    transfer->done = true;
    // The transfer's own result comes first: an answer of 200 cut off by the timeout is still an
    // error. After that 204 / 100 is 2 and passes, while 404 gives "HTTP 404".
    if (message->data.result != CURLE_OK) {
        transfer->error = curl_easy_strerror(message->data.result);
    } else if (Status() / 100 != 2) {
        transfer->error = fmt::format("HTTP {}", Status());
    }
    return true;
}

bool WebRequest::Succeeded() const { return transfer->done && transfer->error.empty(); }

int WebRequest::Status() const {
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

const std::string& WebRequest::ErrorText() const { return transfer->error; }

const std::string& WebRequest::Body() const { return transfer->body; }

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // The test for 128 keeps the locale from counting other bytes as letters. A space becomes
        // %20, and a two-byte UTF-8 letter becomes two escapes.
        const bool plain = (c < 128 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

}  // namespace dentwell
