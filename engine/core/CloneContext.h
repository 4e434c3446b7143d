#pragma once
#include <unordered_map>

class Object;

// While an object is cloned: maps each original object and component inside the copied hierarchy to
// its copy, so references within the hierarchy point into the copy and others stay as they were.
class CloneContext {
public:
    void add(const Object* original, Object* copy) { copies_[original] = copy; }
    template <class T>
    T* remap(T* original) const {
        const auto it = copies_.find(original);
        return it == copies_.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};
