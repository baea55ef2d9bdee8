#include "platform/device/device.h"
#include "platform/net/web_request.h"
#include "platform/prelude.h"
#include "platform/storage/digest.h"

namespace dentwell {

namespace {

/// `ipTest` in device.yaml. Nothing is asked of a host that is not set.
struct IpTestHosts {
    std::string endpoint;  // scheme and host
    std::string echo;      // the whole address

    void Describe(Fields& fields) {
        fields.Optional("endpoint", endpoint);
        fields.Optional("echo", echo);
    }
};

const DeviceSection<IpTestHosts> kSection{"ipTest"};

/// Tells a test endpoint, over and over, which run of the game is alive and at which public address. It is a
/// diagnostic, and no scene that ships has it.
class Analytics_IpSessionTest : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("sendCooldown", sendCooldown); }

private:
    void Awake() override {
        DontDestroyOnLoad(gameObject());
        sessionHash = Md5Hex(std::to_string(Time::Date().time_since_epoch().count()));
        LogState("AWAKE");
        const IpTestHosts& hosts = RunState<IpTestHosts>();
        if (hosts.endpoint.empty()) return;
        URI = hosts.endpoint + "/appstest";
        StartRoutine(ReportForever(hosts.echo));
    }

    void LogState(std::string_view message) const {
        Log::Info("Analytics_IpSessionTest : {} | userID :  | hash : {} | IP : {}", message, sessionHash, ip);
    }

    Routine ReportForever(std::string echo) {
        for (;;) {
            co_await RealSeconds(sendCooldown);
            if (!echo.empty()) co_await AskIp(echo);
            co_await Report();
        }
    }

    Routine AskIp(std::string echo) {
        WebRequest request(echo);
        co_await Until([&request] { return request.Poll(); });
        if (request.Succeeded()) {
            ip = request.Body();
        } else {
            Log::Error("{}", request.ErrorText());
            LogState(fmt::format("ERROR : {0}", request.Status()));
        }
    }

    Routine Report() {
        WebRequest request(fmt::format("{}?&userId=&sessionHash={}&ip={}", URI, sessionHash, PercentEncode(ip)));
        co_await Until([&request] { return request.Poll(); });
        if (!request.Succeeded()) Log::Error("{}", request.ErrorText());
    }

    float sendCooldown = 15;  // seconds of real time
    std::string sessionHash;
    std::string ip = "empty";
    std::string URI;
};

const Registered<Analytics_IpSessionTest> kTypes;

}  // namespace
}  // namespace dentwell
