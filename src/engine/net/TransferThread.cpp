/*
 * Runs libcurl's multi interface on one thread of its own. fetch queues a transfer under the mutex
 * and wakes the thread, which moves it to _running, drives it and calls done with the result. Only
 * the thread touches _running, so that list needs no lock.
 */
#include "engine/net/TransferThread.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kMaxConnections = 8;

bool hasSuccessStatus(CURL* handle) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return status >= 200 && status < 300;
}

}  // namespace

TransferThread::TransferThread(HttpLimits limits) : _limits(limits) {
    // Never cleaned up: an abandoned name lookup may still be using the library.
    static const CURLcode kLibrary = curl_global_init(CURL_GLOBAL_DEFAULT);
    // If libcurl cannot start, _multi stays null, no thread runs, and fetch fails each request at
    // once on the calling thread.
    _multi = kLibrary == CURLE_OK ? curl_multi_init() : nullptr;
    if (_multi) {
        curl_multi_setopt(_multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
        _thread = std::thread([this] { run(); });
    }
}

TransferThread::~TransferThread() {
    if (_multi) {
        // The flag is set before the wakeup, so the loop sees it on leaving the poll. The join
        // comes before the cleanup because run still uses _multi.
        _stopping = true;
        curl_multi_wakeup(_multi);
        _thread.join();
        curl_multi_cleanup(_multi);
    }
}

void TransferThread::fetch(std::string url, Done done) {
    if (!_multi) {
        done({});
        return;
    }
    const std::lock_guard lock(_queueMutex);
    _queued.push_back({std::move(url), std::move(done), _limits.bodyBytes});
    curl_multi_wakeup(_multi);
}

void TransferThread::run() {
    while (!_stopping) {
        startQueued();
        int active = 0;
        curl_multi_perform(_multi, &active);
        // Finished transfers are reported before the poll, which could otherwise sleep on their
        // answers.
        reportFinished();
        // Wakes earlier for libcurl's own timers.
        curl_multi_poll(_multi, nullptr, 0, INT_MAX, nullptr);
    }
    // These are abandoned without a call to done.
    for (Transfer& transfer : _running) {
        release(transfer);
    }
}

void TransferThread::startQueued() {
    const std::lock_guard lock(_queueMutex);
    while (!_queued.empty()) {
        // Splicing moves the list node, not the Transfer, so the address that start gives to
        // libcurl stays valid.
        _running.splice(_running.end(), _queued, _queued.begin());
        if (Transfer& transfer = _running.back(); !start(transfer)) {
            // Adding to _multi is the last step of start, so a failed handle was never added and
            // needs only its own cleanup.
            curl_easy_cleanup(transfer.handle);
            // Runs with _queueMutex held, so done must not call fetch.
            transfer.done({});
            _running.pop_back();
        }
    }
}

bool TransferThread::start(Transfer& transfer) {
    transfer.handle = curl_easy_init();
    const auto set = [&](CURLoption option, auto value) {
        return curl_easy_setopt(transfer.handle, option, value) == CURLE_OK;
    };
    // QUICK_EXIT: stopping does not wait for a name lookup.
    return set(CURLOPT_URL, transfer.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
           set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
           set(CURLOPT_MAXREDIRS, kMaxRedirects) && set(CURLOPT_TIMEOUT_MS, long{_limits.time.count()}) &&
           set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_WRITEFUNCTION, &receive) &&
           set(CURLOPT_WRITEDATA, &transfer) && curl_multi_add_handle(_multi, transfer.handle) == CURLM_OK;
}

std::size_t TransferThread::receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& target = *static_cast<Transfer*>(transfer);
    // A body of exactly maxBytes passes; one byte more aborts the transfer, which then counts as
    // failed.
    if (target.body.size() + count > target.maxBytes) {
        return CURL_WRITEFUNC_ERROR;
    }
    target.body.append(bytes, count);
    return count;
}

void TransferThread::reportFinished() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        const auto transfer = std::ranges::find(_running, message->easy_handle, &Transfer::handle);
        // libcurl reports CURLE_OK for a 404 as well, so the status is checked too. Both are read
        // before release, which ends the handle and the message.
        const bool succeeded = message->data.result == CURLE_OK && hasSuccessStatus(transfer->handle);
        release(*transfer);
        transfer->done({succeeded, succeeded ? std::move(transfer->body) : std::string()});
        _running.erase(transfer);
    }
}

void TransferThread::release(Transfer& transfer) {
    curl_multi_remove_handle(_multi, transfer.handle);
    curl_easy_cleanup(transfer.handle);
}

}  // namespace engine
