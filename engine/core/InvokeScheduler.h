#pragma once
#include <string>
#include <vector>

class MonoBehaviour;

// Delayed calls by method name, in scaled time; they run after the routines of each frame. As in the
// component engine, they keep running while their behaviour is disabled or inactive, until it is destroyed.
class InvokeScheduler {
public:
    void add(MonoBehaviour& owner, const std::string& method, float delay, float repeatRate);
    void cancel(const MonoBehaviour& owner, const std::string& method);
    void cancelAll(const MonoBehaviour& owner);
    bool isInvoking(const MonoBehaviour& owner, const std::string& method) const;
    bool isInvoking(const MonoBehaviour& owner) const;
    void runDue();
    void clear() { calls_.clear(); }

private:
    struct Call {
        MonoBehaviour* owner;
        std::string method;
        double due;
        float repeatRate;
        int frame;
        bool cancelled = false;
    };
    static void call(MonoBehaviour& owner, const std::string& method);

    std::vector<Call> calls_;
};
