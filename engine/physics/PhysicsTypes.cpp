/*
 * Describes the physics components to the type registry: each gets a name, a base type and named
 * properties that read and write through its accessors. Small templates bind the accessors, and
 * two of them add the fields that 3D or 2D colliders have in common before each type adds its own.
 * One function registers everything, enum names first, and a guard makes it run once however often
 * it is asked. A constant at the end of the file triggers it during static initialization.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {
namespace {

// Binds a getter and setter pair as one property. V is deduced from both, so the getter must
// return and the setter must take exactly the same type; a setter taking a const reference would
// not compile with a getter returning by value. The lambdas capture the member pointers by value
// because they outlive this call.
template <typename T, typename V>
void Prop(TypeBuilder<T>& builder, const char* name, V (T::*get)() const, void (T::*set)(V)) {
  builder.template Property<V>(
      name, [get](const T& t) { return (t.*get)(); }, [set](T& t, V v) { (t.*set)(v); });
}

// Material values go through a copy of the collider's material.
template <typename T, typename V>
void MaterialProp(TypeBuilder<T>& builder, const char* name, V PhysicMaterial::*member) {
  builder.template Property<V>(
      name, [member](const T& c) { return c.Material().*member; },
      [member](T& c, V v) {
        // Changing one value must keep the other material values, so the whole material is read,
        // altered and set again. Setting bounciness, for example, hands back the same frictions
        // and combine modes. Going through SetMaterial lets the collider see the change.
        PhysicMaterial m = c.Material();
        m.*member = v;
        c.SetMaterial(m);
      });
}

// Instantiated for each concrete collider, so the shared fields are registered on that type
// itself. Lambdas call the accessors on T, which works whether T declares or inherits them; Prop
// would deduce two different classes from a derived builder and an inherited member.
template <typename T>
TypeBuilder<T>& ColliderFields(TypeBuilder<T>& builder) {
  builder.template Base<Behaviour>();
  builder.template Property<Vector3>(
      "center", [](const T& c) { return c.Center(); }, [](T& c, Vector3 v) { c.SetCenter(v); });
  builder.template Property<bool>(
      "isTrigger", [](const T& c) { return c.IsTrigger(); }, [](T& c, bool v) { c.SetIsTrigger(v); });
  // These five become properties of the collider itself, not of a nested material object.
  MaterialProp(builder, "dynamicFriction", &PhysicMaterial::dynamicFriction);
  MaterialProp(builder, "staticFriction", &PhysicMaterial::staticFriction);
  MaterialProp(builder, "bounciness", &PhysicMaterial::bounciness);
  MaterialProp(builder, "frictionCombine", &PhysicMaterial::frictionCombine);
  MaterialProp(builder, "bounceCombine", &PhysicMaterial::bounceCombine);
  return builder;
}

// The 2D counterpart has an offset in two dimensions and registers no material values.
template <typename T>
TypeBuilder<T>& Collider2DFields(TypeBuilder<T>& builder) {
  builder.template Base<Behaviour>();
  builder.template Property<Vector2>(
      "offset", [](const T& c) { return c.Offset(); }, [](T& c, Vector2 v) { c.SetOffset(v); });
  builder.template Property<bool>(
      "isTrigger", [](const T& c) { return c.IsTrigger(); }, [](T& c, bool v) { c.SetIsTrigger(v); });
  return builder;
}

// Spells out each property name by hand beside its accessors, so renaming a C++ method leaves the
// registered name alone. A new property or enumerator has to be added here to be known by name. It
// returns true only so that its result can initialize a static.
bool RegisterAll() {
  EnumNames<PhysicMaterialCombine>::Register({{PhysicMaterialCombine::Average, "Average"},
                                              {PhysicMaterialCombine::Minimum, "Minimum"},
                                              {PhysicMaterialCombine::Multiply, "Multiply"},
                                              {PhysicMaterialCombine::Maximum, "Maximum"}});
  EnumNames<RigidbodyInterpolation>::Register({{RigidbodyInterpolation::None, "None"},
                                               {RigidbodyInterpolation::Interpolate, "Interpolate"},
                                               {RigidbodyInterpolation::Extrapolate, "Extrapolate"}});
  EnumNames<RigidbodyType2D>::Register({{RigidbodyType2D::Dynamic, "Dynamic"},
                                        {RigidbodyType2D::Kinematic, "Kinematic"},
                                        {RigidbodyType2D::Static, "Static"}});

  TypeBuilder<Rigidbody> body("Rigidbody");
  // Bodies derive from Component here, whereas the colliders are given Behaviour as their base.
  body.Base<Component>();
  Prop(body, "mass", &Rigidbody::Mass, &Rigidbody::SetMass);
  Prop(body, "drag", &Rigidbody::Drag, &Rigidbody::SetDrag);
  Prop(body, "angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag);
  Prop(body, "useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity);
  Prop(body, "isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic);
  // The property type is whatever the getter returns, so enums and flags need no special form of
  // Prop.
  Prop(body, "constraints", &Rigidbody::Constraints, &Rigidbody::SetConstraints);
  Prop(body, "interpolation", &Rigidbody::Interpolation, &Rigidbody::SetInterpolation);

  TypeBuilder<BoxCollider> box("BoxCollider");
  ColliderFields(box);
  Prop(box, "size", &BoxCollider::Size, &BoxCollider::SetSize);

  TypeBuilder<SphereCollider> sphere("SphereCollider");
  ColliderFields(sphere);
  Prop(sphere, "radius", &SphereCollider::Radius, &SphereCollider::SetRadius);

  TypeBuilder<CapsuleCollider> capsule("CapsuleCollider");
  ColliderFields(capsule);
  Prop(capsule, "radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
  Prop(capsule, "height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
  Prop(capsule, "direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);

  // Only the convex flag is added to the shared fields; the mesh itself is not registered as a
  // property here.
  TypeBuilder<MeshCollider> mesh("MeshCollider");
  ColliderFields(mesh);
  Prop(mesh, "convex", &MeshCollider::Convex, &MeshCollider::SetConvex);

  TypeBuilder<CharacterController> controller("CharacterController");
  // The controller is registered as a collider too, so it also gets the center, trigger and
  // material properties.
  ColliderFields(controller);
  Prop(controller, "radius", &CharacterController::Radius, &CharacterController::SetRadius);
  Prop(controller, "height", &CharacterController::Height, &CharacterController::SetHeight);
  Prop(controller, "slopeLimit", &CharacterController::SlopeLimit, &CharacterController::SetSlopeLimit);
  Prop(controller, "stepOffset", &CharacterController::StepOffset, &CharacterController::SetStepOffset);
  Prop(controller, "skinWidth", &CharacterController::SkinWidth, &CharacterController::SetSkinWidth);
  Prop(controller, "minMoveDistance", &CharacterController::MinMoveDistance, &CharacterController::SetMinMoveDistance);

  TypeBuilder<Rigidbody2D> body2D("Rigidbody2D");
  // No shared helper is used for bodies, so the base must be named here as it is for Rigidbody.
  body2D.Base<Component>();
  Prop(body2D, "bodyType", &Rigidbody2D::BodyType, &Rigidbody2D::SetBodyType);
  Prop(body2D, "gravityScale", &Rigidbody2D::GravityScale, &Rigidbody2D::SetGravityScale);

  TypeBuilder<BoxCollider2D> box2D("BoxCollider2D");
  Collider2DFields(box2D);
  Prop(box2D, "size", &BoxCollider2D::Size, &BoxCollider2D::SetSize);

  TypeBuilder<CircleCollider2D> circle2D("CircleCollider2D");
  Collider2DFields(circle2D);
  Prop(circle2D, "radius", &CircleCollider2D::Radius, &CircleCollider2D::SetRadius);
  return true;
}

}  // namespace

bool RegisterPhysicsTypes() {
  // A function-local static is initialized on the first call and only once, even with several
  // threads calling. An explicit call and the one made at load therefore cannot register the types
  // twice, and a call from another file's static initializer works before this file's own constant
  // is set.
  static const bool registered = RegisterAll();
  return registered;
}

}  // namespace Engine

namespace Engine {
namespace {
// The module is a shared library: its types are registered as soon as a program loads it.
const bool registeredAtLoad = RegisterPhysicsTypes();
}  // namespace
}  // namespace Engine
