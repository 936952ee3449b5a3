// Runs requests through libcurl on a thread of its own, so that no name lookup, handshake or slow server ever costs
// a frame. Destroying it abandons whatever is under way.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http/HttpMessages.h"

namespace zestora {

class CurlWorker {
public:
    struct Job {
        long id = 0;
        HttpRequest request;
    };
    struct Answer {
        long id = 0;
        HttpResponse response;
    };

    CurlWorker();
    ~CurlWorker();

    void Submit(Job job);
    std::vector<Answer> TakeAnswers();
    void WaitForAnswer(std::chrono::microseconds atMost);

private:
    void Work();
    std::vector<Job> TakeJobs();
    void Publish(Answer answer);

    void* multi;
    std::mutex mutex;
    std::condition_variable answered;
    std::vector<Job> jobs;
    std::vector<Answer> answers;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace zestora
