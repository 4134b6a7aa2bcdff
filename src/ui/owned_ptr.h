#pragma once
// The program's single-owner holder of heap objects. A holder either owns its object and
// deletes it when reset or destroyed, or merely refers to one owned elsewhere. A fresh
// holder is empty and not owning; a copy never owns (a move hands ownership over), so a holder can
// be passed by value for a quick test without taking the object away. There is no copy assignment:
// it would make a second owner.
//
// Objects are deleted with `delete` as their holder's type; arrays and character buffers
// are kept in standard containers instead.
#include <type_traits>

template <class T>
class OwnedPtrBase {
  public:
    virtual ~OwnedPtrBase() = default;
    // Deletes the pointee, if any, and clears the pointer; the callers check ownership.
    virtual void DestroyOwned() = 0;

  protected:
    T* m_pObject = nullptr;
    bool m_bNotOwned = true;
};

template <class T>
class OwnedPtr : public OwnedPtrBase<T> {
    static_assert(!std::is_array_v<T>, "keep arrays in a standard container");
    static_assert(!std::is_same_v<std::remove_cv_t<T>, char> &&
                      !std::is_same_v<std::remove_cv_t<T>, unsigned char>,
                  "keep character buffers in a standard container");

  public:
    OwnedPtr() = default;
    // Takes the other's pointer without owning it.
    OwnedPtr(const OwnedPtr& other) { this->m_pObject = other.m_pObject; }
    OwnedPtr& operator=(const OwnedPtr&) = delete;
    // A holder moved from (returned by value, kept in a growing vector) hands its ownership
    // over, so the object is never deleted while the new holder still points at it.
    OwnedPtr(OwnedPtr&& other) noexcept {
        this->m_pObject = other.m_pObject;
        this->m_bNotOwned = other.m_bNotOwned;
        other.m_pObject = nullptr;
        other.m_bNotOwned = true;
    }

    ~OwnedPtr() override {
        if (!this->m_bNotOwned) DestroyOwned();
    }

    void DestroyOwned() override {
        delete this->m_pObject;
        this->m_pObject = nullptr;
    }

    // Deletes an owned object, then owns `object` (also when it is null). Resetting to the
    // object already held does nothing.
    OwnedPtr& Reset(T* object) {
        if (object != nullptr && object == this->m_pObject) return *this;
        if (!this->m_bNotOwned) DestroyOwned();
        this->m_bNotOwned = false;
        this->m_pObject = object;
        return *this;
    }

    T* Get() const { return this->m_pObject; }
    bool IsNull() const { return this->m_pObject == nullptr; }
    bool IsOwning() const { return !this->m_bNotOwned; }
    T* operator->() const { return this->m_pObject; }
    T& operator*() const { return *this->m_pObject; }

    // Emptiness test on a non-owning copy: the tested holder keeps its object.
    friend bool operator!(OwnedPtr holder) { return holder.IsNull(); }
};
