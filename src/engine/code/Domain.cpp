/*
 * Resolves names to class factories and library symbols along a chain of parent domains, and
 * builds display objects from what it finds. create() and makeSprite() go through construct(),
 * which opens a construction context so that a constructor can see its symbol, domain and future
 * parent. instantiateChild() chooses a way to build by the child's kind, then applies the child's
 * name, transform and flags over the result. Lookups walk from the nearest domain outwards, so
 * registrations and libraries added to a domain take effect at the next lookup. Creating needs a
 * domain held by a shared_ptr, as self() throws otherwise.
 */
#include "engine/code/Domain.h"

#include <stdexcept>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/SimpleButton.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/library/NestingCheck.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Construction.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

std::string inQuotes(const std::string& s) {
  return "\"" + s + "\"";
}

// Names a child for console lines and error reports. An unnamed child is counted from 1: depth 2
// inside the symbol "Menu" reads as symbol "Menu": child #3.
std::string describeChild(const ChildDef& def, const DisplayObjectContainer* holder) {
  std::string out;
  if (holder && holder->symbol()) out = "symbol " + inQuotes(holder->symbol()->name) + ": ";
  out +=
      def.name.empty() ? "child #" + std::to_string(def.depth + 1) : "child " + inQuotes(def.name);
  return out;
}

// With no current runtime there is no console, and the line is dropped.
void printProblem(const std::string& line) {
  if (Runtime* rt = Runtime::currentOrNull()) rt->console().print(line);
}

PlaceholderLook childLook(const ChildDef& def) {
  return PlaceholderLook{def.box.value_or(Rectangle{}), def.color, def.caption};
}

PlaceholderLook symbolLook(const SymbolDef& symbol) {
  return PlaceholderLook{symbol.box.value_or(Rectangle{}), symbol.color, symbol.caption};
}

// The library carries no pixels yet: a bitmap draws as its placeholder box.
std::shared_ptr<DisplayObject> makeBitmap(const PlaceholderLook& look) {
  auto bitmap = make<Bitmap>();
  bitmap->setLook(look);
  return bitmap;
}

// Constructs an object with a construction context open, so that the display
// object it makes sees its symbol, domain and future parent in its constructor,
// then ends the construction: the future parent is forgotten, the symbol's
// look applied and the class name set.
template <class MakeFn>
std::shared_ptr<Object> construct(const std::shared_ptr<Domain>& domain,
                                  const std::shared_ptr<const SymbolDef>& symbol,
                                  DisplayObjectContainer* futureParent,
                                  const std::string& className, MakeFn&& makeObject) {
  // Libraries are checked for nesting when they are read; this holds for
  // classes that create objects in their constructors, and for chains through
  // several code spaces.
  if (Runtime* rt = Runtime::currentOrNull();
      rt && rt->constructionStack().size() >= static_cast<std::size_t>(kMaxSymbolNesting))
    throw std::runtime_error("Domain: creating " + inQuotes(className) +
                             " nests objects more than " + std::to_string(kMaxSymbolNesting) +
                             " deep");
  ConstructionContext context;
  context.symbol = symbol;
  context.domain = domain;
  context.futureParent = futureParent;
  context.className = className;
  std::shared_ptr<Object> object;
  {
    // The inner block closes the scope as soon as the object is made, or when makeObject throws,
    // so the steps below run outside the construction.
    ConstructionScope scope(context);
    object = makeObject();
  }
  if (!object)
    throw std::invalid_argument("Domain: the class " + inQuotes(className) + " made no object");
  if (auto* display = dynamic_cast<DisplayObject*>(object.get())) {
    display->clearFutureParent();
    // A domain the object already has is kept.
    if (!display->domain()) display->setDomain(domain);
    // A symbol without a box leaves the look alone, so one set in the constructor survives.
    if (symbol && symbol->box) display->setLook(symbolLook(*symbol));
  }
  // This is the name that was asked for, not the C++ type, so a plain clip reports its symbol's
  // name.
  object->setClassName(className);
  return object;
}

// A child without a text definition gets the defaults of TextDef. One align value serves both the
// format and, when autoSize is set, the direction in which the field resizes.
std::shared_ptr<DisplayObject> makeText(const ChildDef& def) {
  TextDef t = def.text.value_or(TextDef{});
  auto field = make<TextField>();
  TextFormat format;
  format.size = t.size;
  format.color = t.color;
  format.bold = t.bold;
  format.align = t.align;
  field->setDefaultTextFormat(format);
  field->setBoxSize(t.width, t.height);
  if (t.autoSize) field->setAutoSize(t.align);
  field->setText(t.text);
  return field;
}

// The box offset is drawn into the shape instead of moving it, so x and y stay free for the
// child's position: a box at x 10, 20 wide, on an unscaled child at x 100 covers 110 to 130.
std::shared_ptr<DisplayObject> makeShape(const Rectangle& box, std::uint32_t color) {
  auto shape = make<Shape>();
  shape->graphics().beginFill(color);
  shape->graphics().drawRect(box.x, box.y, box.width, box.height);
  shape->graphics().endFill();
  return shape;
}

}  // namespace

Domain::Domain(std::shared_ptr<Domain> parent) : parent_(std::move(parent)) {}

Domain::~Domain() = default;

std::shared_ptr<Domain> Domain::self() {
  // The lock gives null for a domain on the stack or still in its constructor, and construction
  // needs shared ownership to pass on.
  auto me = std::dynamic_pointer_cast<Domain>(weak_from_this().lock());
  if (!me) throw std::logic_error("Domain: a domain must be held by a std::shared_ptr to create");
  return me;
}

void Domain::registerClass(const std::string& name, Factory factory) {
  if (name.empty()) throw std::invalid_argument("Domain: a class needs a name");
  if (!factory)
    throw std::invalid_argument("Domain: the class " + inQuotes(name) + " has no factory");
  // Registering a name again replaces its factory; a name already in shared_ stays shared.
  classes_[name] = std::move(factory);
}

void Domain::addLibrary(std::shared_ptr<const SymbolLibrary> library) {
  // Order counts: findSymbol() returns the first match, so an earlier library wins over a later
  // one.
  if (library) libraries_.push_back(std::move(library));
}

void Domain::registerSharedClass(const std::string& name, Factory factory) {
  // Goes first because it throws on an empty name or factory, which keeps shared_ free of names
  // that have no class.
  registerClass(name, std::move(factory));
  shared_.insert(name);
}

// Walks outwards and remembers whether a symbol of that name was passed on the way. With a symbol
// "Hero" in this domain and a class "Hero" in the parent, the result is null unless the parent
// registered the class as shared. The pointer leads into classes_, so a later registration under
// that name changes what it points to.
const Domain::Factory* Domain::findClass(const std::string& name) const {
  bool shadowed = false;
  for (const Domain* d = this; d; d = d->parent_.get()) {
    auto it = d->classes_.find(name);
    // Classes are tested before the same domain's libraries, so a class and its own symbol can
    // share a name. The nearest class settles the search: if it is shadowed and not shared,
    // farther domains are not asked.
    if (it != d->classes_.end()) return !shadowed || d->shared_.count(name) ? &it->second : nullptr;
    // A symbol of that name nearer than any class shadows the parents' classes.
    for (auto& lib : d->libraries_)
      if (lib->contains(name)) shadowed = true;
  }
  return nullptr;
}

std::shared_ptr<const SymbolDef> Domain::findSymbol(const std::string& name) const {
  for (const Domain* d = this; d; d = d->parent_.get())
    for (auto& lib : d->libraries_)
      if (auto sym = lib->find(name)) return sym;
  return nullptr;
}

bool Domain::hasDefinition(const std::string& name) const {
  // A class hidden by a nearer symbol still gives true, through the symbol that hides it.
  return findClass(name) || findSymbol(name);
}

bool Domain::hasOwnDefinition(const std::string& name) const {
  if (classes_.count(name)) return true;
  for (auto& lib : libraries_)
    if (lib->contains(name)) return true;
  return false;
}

std::vector<std::string> Domain::validateLibraries() const {
  std::vector<std::string> errors;
  std::map<std::string, std::string> firstFile;
  for (auto& lib : libraries_) {
    for (auto& sym : lib->symbols()) {
      // emplace keeps the first file seen, so the error falls on the later one: with "Star" in
      // a.json and then in b.json, b.json is reported as the duplicate.
      auto [it, fresh] = firstFile.emplace(sym->name, lib->file());
      if (!fresh)
        errors.push_back(lib->file() + ": duplicate symbol " + inQuotes(sym->name) +
                         " (already defined in " + it->second + ")");
    }
  }
  std::vector<const SymbolDef*> own;
  for (auto& lib : libraries_) {
    // The test covers classes and parent domains too, so a child may name a class that has no
    // symbol.
    auto found = lib->validate([this](const std::string& n) { return hasDefinition(n); });
    errors.insert(errors.end(), found.begin(), found.end());
    // Plain pointers are enough here, as libraries_ keeps the symbols alive during the check.
    for (auto& sym : lib->symbols()) own.push_back(sym.get());
  }
  // Each library was checked alone when it was read; what is left are chains
  // through other libraries and the parents' symbols.
  NestingReport nesting = checkNesting(
      own, [this](const std::string& n) -> const SymbolDef* { return findSymbol(n).get(); });
  errors.insert(errors.end(), nesting.errors.begin(), nesting.errors.end());
  return errors;
}

std::shared_ptr<Object> Domain::create(const std::string& name,
                                       DisplayObjectContainer* futureParent) {
  // Class and symbol are looked up separately, and one is enough. With both, the factory makes the
  // object and the symbol reaches it through the construction context; with a symbol alone, a
  // MovieClip is made.
  const Factory* found = findClass(name);
  auto symbol = findSymbol(name);
  if (!found && !symbol)
    throw std::invalid_argument("Domain: no class or symbol named " + inQuotes(name));
  // A copy: the factory may register classes while it runs.
  Factory factory = found ? *found : Factory{};
  return construct(self(), symbol, futureParent, name, [&]() -> std::shared_ptr<Object> {
    if (factory) return factory();
    return make<MovieClip>();
  });
}

std::shared_ptr<DisplayObject> Domain::makeButton(const ChildDef& def) {
  auto symbol = findSymbol(def.symbol);
  // A name with a class but no symbol counts as one frame, so all four states then ask for frame
  // 1.
  int frames = symbol ? symbol->frames : 1;
  // Up, over, down and hit are the symbol's frames 1 to 4, where it has them.
  auto state = [&](int frame) -> std::shared_ptr<DisplayObject> {
    // Each state is an instance of its own, since the four must rest on different frames. A class
    // that is not a display object gives a null state.
    auto object = std::dynamic_pointer_cast<DisplayObject>(create(def.symbol));
    // With 3 frames, up, over and down stop at 1, 2 and 3, and hit falls back to frame 1.
    if (MovieClip* clip = object ? object->asMovieClip() : nullptr)
      clip->gotoAndStop(frame <= frames ? frame : 1);
    return object;
  };
  auto up = state(1), over = state(2), down = state(3), hit = state(4);
  auto button = make<SimpleButton>(up, over, down, hit);
  // The button is made outside construct(), so its domain and class name are set by hand.
  button->setDomain(self());
  button->setClassName(def.symbol);
  return button;
}

std::shared_ptr<DisplayObject> Domain::makeSprite(const ChildDef& def,
                                                  DisplayObjectContainer* holder) {
  // Runs the same construction as create() but makes a Sprite instead of a MovieClip. The caller
  // has found no class for the name, so nothing registered is bypassed, and the static cast below
  // holds because the lambda makes nothing but a Sprite.
  auto object = construct(self(), findSymbol(def.symbol), holder, def.symbol,
                          [] { return std::static_pointer_cast<Object>(make<Sprite>()); });
  return std::static_pointer_cast<DisplayObject>(object);
}

std::shared_ptr<DisplayObject> Domain::instantiateChild(const ChildDef& def,
                                                        DisplayObjectContainer* holder) {
  std::shared_ptr<DisplayObject> object;
  try {
    // Tested first, so a symbol named on a text child is ignored.
    if (def.kind == ChildKind::Text) {
      object = makeText(def);
    } else if (!def.symbol.empty()) {
      if (!hasDefinition(def.symbol)) {
        printProblem("Domain: " + describeChild(def, holder) + ": unknown symbol " +
                     inQuotes(def.symbol));
        return nullptr;
      }
      auto symbol = findSymbol(def.symbol);
      // A null object after this switch means that create() below is to make the child, as it does
      // for kinds not listed here.
      switch (def.kind) {
        case ChildKind::Button:
          object = makeButton(def);
          break;
        case ChildKind::Sprite:
          // A class registered for the symbol is what the symbol is.
          object = findClass(def.symbol) ? nullptr : makeSprite(def, holder);
          break;
        case ChildKind::Shape:
          // The box is the child's own, else the symbol's, else an empty one. The colour is the
          // child's only if the child has a box or there is no symbol, so a shape without a box
          // takes its symbol's colour even when its own def.color is set.
          object = makeShape(def.box.value_or(symbol && symbol->box ? *symbol->box : Rectangle{}),
                             def.box || !symbol ? def.color : symbol->color);
          break;
        case ChildKind::Bitmap:
          object = makeBitmap(def.box || !symbol ? childLook(def) : symbolLook(*symbol));
          break;
        default:
          break;
      }
      if (!object) {
        // Passing holder lets the constructor see its future parent, which the button states above
        // do not get.
        object = std::dynamic_pointer_cast<DisplayObject>(create(def.symbol, holder));
        if (!object) {
          printProblem("Domain: " + describeChild(def, holder) + ": the class " +
                       inQuotes(def.symbol) + " is not a display object");
          return nullptr;
        }
      }
      // A box on the child itself replaces the symbol's look.
      if (def.box && def.kind != ChildKind::Shape) object->setLook(childLook(def));
    } else {
      switch (def.kind) {
        case ChildKind::Shape:
          object = makeShape(def.box.value_or(Rectangle{}), def.color);
          break;
        case ChildKind::Bitmap:
          object = makeBitmap(childLook(def));
          break;
        case ChildKind::Button: {
          // One clip serves as all four states, so the button looks the same whether up, over or
          // down.
          auto look = make<MovieClip>();
          if (def.box) look->setLook(childLook(def));
          object = make<SimpleButton>(look, look, look, look);
          break;
        }
        case ChildKind::Sprite:
          object = make<Sprite>();
          if (def.box) object->setLook(childLook(def));
          break;
        default:
          // A box-only child is a one-frame clip drawn as its box, so it takes
          // taps under its own name.
          object = make<MovieClip>();
          if (def.box) object->setLook(childLook(def));
          break;
      }
    }
    // Objects that came through construct() already have a domain; this covers those made
    // directly, such as text, shapes and bitmaps.
    if (!object->domain()) object->setDomain(self());
  } catch (...) {
    // A failing constructor costs only this child: the error is reported with the holder and the
    // caller gets null. Without a current runtime the null is the only sign.
    if (Runtime* rt = Runtime::currentOrNull())
      rt->reportError(std::current_exception(), "creating " + describeChild(def, holder), holder);
    return nullptr;
  }

  // From here on the child's values replace what the constructor set, while an empty name leaves
  // the object's own. These calls are outside the try block, so an exception from one of them
  // reaches the caller.
  if (!def.name.empty()) object->setName(def.name);
  object->setX(def.x);
  object->setY(def.y);
  object->setScaleX(def.scaleX);
  object->setScaleY(def.scaleY);
  object->setRotation(def.rotation);
  object->setAlpha(def.alpha);
  // A child placed hidden is hidden; one placed visible keeps what its class
  // chose in its constructor (a clip may start hidden until it is wanted).
  if (!def.visible) object->setVisible(false);
  // Both mouse flags are optional: an absent one keeps the object's setting, and one given to an
  // object of the wrong kind is skipped.
  if (def.mouseEnabled)
    if (InteractiveObject* io = object->asInteractive()) io->setMouseEnabled(*def.mouseEnabled);
  if (def.mouseChildren)
    if (DisplayObjectContainer* c = object->asContainer()) c->setMouseChildren(*def.mouseChildren);
  return object;
}

}  // namespace engine
