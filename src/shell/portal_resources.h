#pragma once
// The portal's resource libraries, "KvxRes.so" (faces, medals, guilds) and "DarOvi.so"
// (avatars): loading, the players' own faces as they arrive, and the cache of avatar
// lists. The frame owns one and hands the bound exports to its panels.
//
// Later answers come as posted messages: UM_LOADUSERFACE (wparam the portal number, lparam
// a token for the face, taken with TakePostedFace) and UM_GETPOSAVATARLIST (wparam the
// library's flag, lparam the portal number).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/resource_library_api.h"
#include "platform/shared_library.h"

class MyPic;

namespace shell {

inline constexpr char kKvxResName[] = "KvxRes.so";
inline constexpr char kDarOviName[] = "DarOvi.so";

// The files a library is looked for in, in order: the portal folder (the program folder's
// parent), then the program folder.
std::vector<std::string> ResourceLibraryCandidates(const std::string& program_folder,
                                                   const std::string& name);

class PortalResources {
  public:
    // Posts a message to the frame's loop; called from the libraries' threads.
    using Poster = std::function<void(std::uint32_t, std::uintptr_t, std::intptr_t)>;
    // Gives a face or an avatar list to the panels showing that portal number.
    using FaceSink = std::function<void(int kvxnum, MyPic* face)>;
    using ListSink = std::function<void(int kvxnum, const char* avatar)>;

    PortalResources(Poster poster, std::string program_folder);
    ~PortalResources();
    PortalResources(const PortalResources&) = delete;
    PortalResources& operator=(const PortalResources&) = delete;

    // Loads the library from the first candidate that loads with its called exports bound;
    // true at once when it is loaded. `tried` (when given) gets the last failure.
    bool LoadKvxRes(std::string* failure = nullptr);
    bool LoadDarOvi(std::string* failure = nullptr);
    bool HasKvxRes() const { return kvxres_library_.IsOpen(); }
    bool HasDarOvi() const { return darovi_library_.IsOpen(); }
    const std::string& KvxResPath() const { return kvxres_path_; }
    const std::string& DarOviPath() const { return darovi_path_; }
    // The bound exports (all null until loaded).
    const KvxResExports* KvxRes() const { return &kvxres_; }
    const DarOviExports* DarOvi() const { return &darovi_; }

    // A player's own face: the stored one, else asks the library (an answer at once is
    // stored and given to `sink`). Null while none is known.
    MyPic* RequestUserFace(int kvxnum, const FaceSink& sink);
    MyPic* FindUserFace(int kvxnum) const;
    // UM_LOADUSERFACE: stores the face and gives it to `sink` (before a face it replaces
    // is freed). Nothing for an unknown token or a face that cannot be made a picture.
    void OnLoadUserFace(std::uintptr_t wparam, std::intptr_t lparam, const FaceSink& sink);

    // GetPosAvatarList: flag 0 nothing; a known list goes to `sink`; else one request per
    // number (a request in flight is not repeated).
    void GetPosAvatarList(int flag, int kvxnum, const ListSink& sink);
    // UM_GETPOSAVATARLIST: the answer of a request in flight; flag 0 drops the entry so a
    // later call asks again.
    void OnAvatarList(std::uintptr_t wparam, std::intptr_t lparam, const ListSink& sink);
    // Drops an answered list so the next GetPosAvatarList asks again; a request in flight
    // keeps its entry (the library writes into it until its answer's message).
    void DropAvatarList(int kvxnum);
    // The frame's end: the libraries close (joining their threads), then the faces and the
    // lists go. Nothing is asked or stored after CloseLibraries.
    void CloseLibraries();
    void ClearFaces();
    void ClearAvatarLists();
    std::size_t FaceCount() const { return faces_.size(); }
    std::size_t AvatarListCount() const { return avatar_lists_.size(); }

    // The avatar codes of a known list (the text after its first blank; "" without one),
    // or null.
    const char* FindAvatarList(int kvxnum) const;

    // For tests: faces posted and not yet taken.
    std::size_t PendingFaces() const;

  private:
    struct AvatarEntry {
        std::array<char, RES_AVATAR_LIST_SIZE> text{};
        bool answered = false;
    };

    static void PostFromLibrary(void* context, std::uint32_t message, std::uintptr_t wparam,
                                std::intptr_t lparam);
    platform::BitmapPtr TakePostedFace(std::intptr_t token);
    MyPic* StoreFace(int kvxnum, platform::BitmapPtr bitmap, const FaceSink& sink);
    bool Load(const char* name, platform::SharedLibrary& library, std::string& path,
              const std::function<bool(platform::SharedLibrary&)>& bind, std::string* failure);

    Poster poster_;
    std::string folder_;
    KvxPostTarget target_{};

    // Freed after the libraries are closed (members are destroyed in reverse order), so no
    // library thread writes into a freed entry or posts a face nobody frees.
    std::map<int, std::unique_ptr<AvatarEntry>> avatar_lists_;
    std::map<int, std::unique_ptr<MyPic>> faces_;
    mutable std::mutex pending_mutex_;
    std::map<std::intptr_t, platform::BitmapPtr> pending_faces_;
    std::intptr_t next_token_ = 1;

    KvxResExports kvxres_{};
    DarOviExports darovi_{};
    std::string kvxres_path_;
    std::string darovi_path_;
    platform::SharedLibrary kvxres_library_;
    platform::SharedLibrary darovi_library_;
};

}  // namespace shell
