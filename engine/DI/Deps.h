#pragma once

namespace Engine::DI {

class Container;

// The constructor dependencies of a class, listed once beside it:
//
//     class AirplaneService : public IAirplaneService {
//     public:
//         using Inject = Engine::DI::Deps<IGameLoopService, ITrackService>;
//         AirplaneService(std::shared_ptr<IGameLoopService>, std::shared_ptr<ITrackService>);
//     };
//
// The container builds the class by resolving each listed type in order and passing the
// results to the constructor. What each entry becomes as a constructor parameter:
//
//     T                    std::shared_ptr<T>, resolved (fails when T is unbound)
//     Optional<T>          std::shared_ptr<T>, nullptr when T is unbound
//     All<T>               std::vector<std::shared_ptr<T>>, every binding of T (ResolveAll)
//     Arg<T>               T itself, taken from the extra arguments of Instantiate or of a
//                          factory call (a run-time argument such as a parent transform)
//     Container            Container&, the scope that builds the object
//
// Extra arguments are matched to entries by type, first fit in order; an extra
// std::shared_ptr<X> also fills a plain or Optional entry T that X converts to, in place
// of resolving it.
template <class... T>
struct Deps {};

template <class T>
struct Optional {};

template <class T>
struct All {};

template <class T>
struct Arg {};

}  // namespace Engine::DI
