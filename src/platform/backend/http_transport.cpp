/*
 * Posts each request as JSON to one fixed URL through libcurl's multi interface, so that no call
 * waits for the network. Send only queues a transfer; Poll moves the queued ones along and
 * finishes those that are done, which runs their callbacks on the polling thread. Transfers make
 * no progress between polls, and even a time-out is noticed only there. A failed transfer and a
 * body that is not a JSON object both reach the callback as status 0.
 */
#include <curl/curl.h>

#include <list>

#include "engine/core/log.h"
#include "platform/backend/backend_transport.h"

namespace polvera {
namespace {

constexpr long kConnectMilliseconds = 3000;
/// A whole request, so that a service that answers slowly counts as down and the game goes on offline.
constexpr long kRequestMilliseconds = 6000;
constexpr std::size_t kMaxAnswerBytes = 256 * 1024;

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

class HttpTransport final : public BackendTransport {
public:
    explicit HttpTransport(std::string baseUrl) : url(std::move(baseUrl) + "/backend") {
        // Initialises libcurl once, before the first handle is made; later transports share it.
        static CurlGlobal global;
        multi = curl_multi_init();
        headers = curl_slist_append(nullptr, "Content-Type: application/json");
    }

    // Requests still under way are dropped without calling their callbacks. The easy handles go
    // first, because they still refer to the header list and belong to the multi handle.
    ~HttpTransport() override {
        for (Transfer& transfer : transfers) {
            curl_multi_remove_handle(multi, transfer.easy);
            curl_easy_cleanup(transfer.easy);
        }
        curl_slist_free_all(headers);
        curl_multi_cleanup(multi);
    }

    void Send(nlohmann::json request, OnAnswer onAnswer) override {
        Transfer& transfer = transfers.emplace_back();
        transfer.body = request.dump();
        transfer.onAnswer = std::move(onAnswer);
        transfer.easy = curl_easy_init();
        CURL* easy = transfer.easy;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        // libcurl does not copy these bytes, so the body has to live in the Transfer until the
        // request ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(transfer.body.size()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectMilliseconds);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, kRequestMilliseconds);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransport::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        // Lets Poll find the Transfer again from the bare handle in curl's message.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_multi_add_handle(multi, easy);
    }

    void Poll() override {
        if (transfers.empty()) return;
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            long status = 0;
            // An HTTP error such as 404 is still CURLE_OK here, so a refusal by the service keeps
            // its status and body.
            if (message->data.result == CURLE_OK) {
                curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            } else {
                Log::Info("online service: {}", curl_easy_strerror(message->data.result));
            }
            Finish(*transfer, int(status));
        }
    }

private:
    struct Transfer {
        CURL* easy = nullptr;
        std::string body;
        std::string answer;
        OnAnswer onAnswer;
    };

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        // With 262,000 bytes held, a piece of 144 just fits the limit of 262,144; one of 145 is
        // refused, and the answer ends as status 0.
        if (transfer.answer.size() + size * count > kMaxAnswerBytes) return 0;  // aborts the transfer
        transfer.answer.append(data, size * count);
        return size * count;
    }

    // Takes the callback and the body out before the Transfer is erased, and calls back last, so
    // that the callback can Send again.
    void Finish(Transfer& transfer, int status) {
        curl_multi_remove_handle(multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        OnAnswer onAnswer = std::move(transfer.onAnswer);
        nlohmann::json body = status == 0 ? nlohmann::json() : nlohmann::json::parse(transfer.answer, nullptr, false);
        transfers.remove_if([&transfer](const Transfer& each) { return &each == &transfer; });
        if (!body.is_object()) status = 0;
        onAnswer(status, body);
    }

    std::string url;
    CURLM* multi = nullptr;
    curl_slist* headers = nullptr;
    std::list<Transfer> transfers;  // stable addresses: curl holds pointers to them
};

}  // namespace

std::unique_ptr<BackendTransport> BackendTransport::OverHttp(const std::string& baseUrl) {
    return std::make_unique<HttpTransport>(baseUrl);
}

}  // namespace polvera
