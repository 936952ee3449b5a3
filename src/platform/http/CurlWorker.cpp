/*
 * Runs HTTP requests side by side on one background thread, using libcurl's multi interface.
 * Submit queues a job and wakes the thread; Work turns it into a Transfer, drives it to its end
 * and publishes an answer, which TakeAnswers collects. The mutex guards the two queues, while the
 * transfers belong to the worker thread alone. Answers come in the order in which requests end, so
 * the job's id tells which one they belong to.
 */
#include "platform/http/CurlWorker.h"

#include <curl/curl.h>

#include <map>
#include <utility>

namespace zestora {
namespace {

constexpr std::size_t kMaxAnswerBytes = 64 << 20;
constexpr long kConnectTimeoutSeconds = 5;
constexpr long kMaxRedirects = 5;
// Only an upper limit: network activity or curl_multi_wakeup ends the wait sooner.
constexpr int kIdlePollMilliseconds = 60'000;

// One request on its way.
class Transfer {
public:
    Transfer(CURLM* multiHandle, CurlWorker::Job newJob) : multi(multiHandle), job(std::move(newJob)) {
        // Refers to the member, not to the moved-from parameter, since libcurl keeps a pointer
        // into this request's body.
        const HttpRequest& request = job.request;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for timeouts, which would not suit a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // or a name lookup under way would hold up quitting
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
        // Plain http is for loopback only, so it must not be handed to a proxy.
        if (!request.url.starts_with("https:")) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
        request.method == "GET" ? FollowRedirects() : AttachBody();
        if (!request.bearerToken.empty()) AddHeader("Authorization: Bearer " + request.bearerToken);
        // Set after the last AddHeader, because the list is still null until a first header is
        // added.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_multi_add_handle(multi, easy);
    }

    // The handle leaves the multi handle before it is cleaned up, and the headers are freed last
    // because the handle refers to them.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // Libcurl holds the addresses of received and of the body, so a Transfer must stay where it
    // was made.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Easy() const { return easy; }

    // An HTTP error such as 404 still counts as CURLE_OK and keeps its status; only a failed
    // transfer becomes NoAnswer. The body is moved out, so call this once. The type is null when
    // the server sent none.
    CurlWorker::Answer Finish(CURLcode result) {
        if (result != CURLE_OK) return {job.id, HttpResponse::NoAnswer(curl_easy_strerror(result))};
        long status = 0;
        char* type = nullptr;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type);
        return {job.id, {static_cast<int>(status), std::move(received), type ? type : ""}};
    }

private:
    static std::size_t Receive(char* bytes, std::size_t /*always1*/, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Returning less than was delivered makes libcurl abort the transfer, so an oversized
        // answer ends as NoAnswer instead of being cut short.
        if (body.size() + count > kMaxAnswerBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    void FollowRedirects() {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Even a request that began over plain http may only be redirected to https.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    void AttachBody() {
        // Setting POSTFIELDS makes the request a POST, and this puts the real method, such as PUT,
        // in its place.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, job.request.method.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.request.body.size()));
        // Libcurl does not copy these bytes; they stay valid because the job is a member. The
        // explicit size lets the body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job.request.body.data());
        AddHeader(std::string("Content-Type: ") + kJsonContentType);
    }

    void AddHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

    CURLM* multi;
    CurlWorker::Job job;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string received;
};

}  // namespace

CurlWorker::CurlWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    // Started last, because Work uses the multi handle at once.
    thread = std::thread([this] { Work(); });
}

// The flag is set before the wake-up, so the thread sees it when its poll returns. Joining comes
// before the cleanup, since Work destroys its remaining transfers as it returns and they still
// need the multi handle. Requests not finished by then get no answer.
CurlWorker::~CurlWorker() {
    stopping = true;
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void CurlWorker::Submit(Job job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    // A wake-up sent while the thread is not polling makes its next poll return at once, so a job
    // queued just after TakeJobs does not wait out the idle time.
    curl_multi_wakeup(multi);
}

std::vector<CurlWorker::Answer> CurlWorker::TakeAnswers() {
    const std::lock_guard lock(mutex);
    return std::exchange(answers, {});
}

void CurlWorker::WaitForAnswer(std::chrono::microseconds atMost) {
    std::unique_lock lock(mutex);
    // Returns at once if an answer is already waiting, and otherwise after the time limit at the
    // latest. The answers stay queued for TakeAnswers.
    answered.wait_for(lock, atMost, [this] { return !answers.empty(); });
}

std::vector<CurlWorker::Job> CurlWorker::TakeJobs() {
    const std::lock_guard lock(mutex);
    return std::exchange(jobs, {});
}

void CurlWorker::Publish(Answer answer) {
    const std::lock_guard lock(mutex);
    answers.push_back(std::move(answer));
    answered.notify_all();
}

void CurlWorker::Work() {
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    while (!stopping) {
        for (Job& job : TakeJobs()) {
            auto transfer = std::make_unique<Transfer>(multi, std::move(job));
            // The key is read from the pointer before the move takes effect, as emplace receives
            // only references.
            transfers.emplace(transfer->Easy(), std::move(transfer));
        }
        int count = 0;
        curl_multi_perform(multi, &count);
        // The message is valid only until its handle is removed, so the result is read first;
        // erasing then destroys the Transfer, which removes the handle.
        while (const CURLMsg* ended = curl_multi_info_read(multi, &count)) {
            const auto transfer = transfers.find(ended->easy_handle);
            Publish(transfer->second->Finish(ended->data.result));
            transfers.erase(transfer);
        }
        curl_multi_poll(multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
}

}  // namespace zestora
