#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace dentwell {

/// An HTTP or HTTPS GET, with certificates checked. It starts when made, advances only while `Poll` is called and
/// never blocks: `co_await Until([&] { return request.Poll(); });`. Destroying it abandons the transfer.
class WebRequest {
public:
    using Headers = std::map<std::string, std::string>;

    explicit WebRequest(const std::string& url, const Headers& headers = {}, float timeoutSeconds = 30);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// True once it has ended, well or badly.
    bool Poll();
    /// It has ended with a status of 2xx.
    bool Succeeded() const;
    /// 0 when no answer came.
    int Status() const;
    /// Empty unless it has failed.
    const std::string& ErrorText() const;
    const std::string& Body() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer;
};

/// Makes any text safe as one piece of an address.
std::string PercentEncode(std::string_view text);

}  // namespace dentwell
