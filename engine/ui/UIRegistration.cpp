// The UI component types that data files may create, with their fields. They register in
// one place because a type's base must be registered before it (see TypeBuilder::Base), and
// only definitions in one file run in a known order.
#include <string>

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {

namespace {
// Gives the enum values the names that data files use, and RectOffset its four sides as named
// fields. It stands first because definitions in one file are initialised from top to bottom, so
// the names exist before the types below register. The calls are joined with && to run in one
// initialiser, which also means that a call returning false would skip those after it. Slider and
// Scrollbar have the same four direction names but separate enums, so each needs its own entry. A
// value added to one of these enums needs its name added here.
const bool enumNames =
    EnumNames<Slider::Direction>::Register({{Slider::Direction::LeftToRight, "LeftToRight"},
                                            {Slider::Direction::RightToLeft, "RightToLeft"},
                                            {Slider::Direction::BottomToTop, "BottomToTop"},
                                            {Slider::Direction::TopToBottom, "TopToBottom"}}) &&
    EnumNames<Scrollbar::Direction>::Register({{Scrollbar::Direction::LeftToRight, "LeftToRight"},
                                               {Scrollbar::Direction::RightToLeft, "RightToLeft"},
                                               {Scrollbar::Direction::BottomToTop, "BottomToTop"},
                                               {Scrollbar::Direction::TopToBottom, "TopToBottom"}}) &&
    EnumNames<InputField::ContentType>::Register({{InputField::ContentType::Standard, "Standard"},
                                                  {InputField::ContentType::Autocorrected, "Autocorrected"},
                                                  {InputField::ContentType::IntegerNumber, "IntegerNumber"},
                                                  {InputField::ContentType::DecimalNumber, "DecimalNumber"},
                                                  {InputField::ContentType::Alphanumeric, "Alphanumeric"},
                                                  {InputField::ContentType::Name, "Name"},
                                                  {InputField::ContentType::EmailAddress, "EmailAddress"},
                                                  {InputField::ContentType::Password, "Password"},
                                                  {InputField::ContentType::Pin, "Pin"},
                                                  {InputField::ContentType::Custom, "Custom"}}) &&
    EnumNames<InputField::LineType>::Register({{InputField::LineType::SingleLine, "SingleLine"},
                                               {InputField::LineType::MultiLineSubmit, "MultiLineSubmit"},
                                               {InputField::LineType::MultiLineNewline, "MultiLineNewline"}}) &&
    EnumNames<ScrollRect::MovementType>::Register({{ScrollRect::MovementType::Unrestricted, "Unrestricted"},
                                                   {ScrollRect::MovementType::Elastic, "Elastic"},
                                                   {ScrollRect::MovementType::Clamped, "Clamped"}}) &&
    EnumNames<GridLayoutGroup::Corner>::Register({{GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
                                                  {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
                                                  {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
                                                  {GridLayoutGroup::Corner::LowerRight, "LowerRight"}}) &&
    EnumNames<GridLayoutGroup::Axis>::Register(
        {{GridLayoutGroup::Axis::Horizontal, "Horizontal"}, {GridLayoutGroup::Axis::Vertical, "Vertical"}}) &&
    EnumNames<GridLayoutGroup::Constraint>::Register(
        {{GridLayoutGroup::Constraint::Flexible, "Flexible"},
         {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
         {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"}}) &&
    EnumNames<ContentSizeFitter::FitMode>::Register({{ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
                                                     {ContentSizeFitter::FitMode::MinSize, "MinSize"},
                                                     {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}}) &&
    EnumNames<AspectRatioFitter::AspectMode>::Register(
        {{AspectRatioFitter::AspectMode::None, "None"},
         {AspectRatioFitter::AspectMode::WidthControlsHeight, "WidthControlsHeight"},
         {AspectRatioFitter::AspectMode::HeightControlsWidth, "HeightControlsWidth"},
         {AspectRatioFitter::AspectMode::FitInParent, "FitInParent"},
         {AspectRatioFitter::AspectMode::EnvelopeParent, "EnvelopeParent"}}) &&
    StructFields<RectOffset>::Add("left", &RectOffset::left) &&
    StructFields<RectOffset>::Add("right", &RectOffset::right) &&
    StructFields<RectOffset>::Add("top", &RectOffset::top) &&
    StructFields<RectOffset>::Add("bottom", &RectOffset::bottom);
}  // namespace

// The registration is a static member because its initialiser then counts as class scope and may
// name private members, which the types below depend on. Here each value goes through its getter
// and setter, so loading takes the same path as code that moves a rect. With both anchors and the
// pivot at {0, 0}, for example, a sizeDelta of {300, 40} is the rect's real size and
// anchoredPosition places its lower-left corner.
const bool RectTransform::registered =
    TypeBuilder<RectTransform>("RectTransform")
        .Base<Component>()
        .Property<Vector2>("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property<Vector2>("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property<Vector2>("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property<Vector2>("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property<Vector2>("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Done();

// Only sortingOrder goes through a setter; the other entries name the member itself, so work added
// to their setters would not run through this registration. The getter is a lambda reading
// _sortingOrder, which is allowed because a lambda in a static member's initialiser has the
// class's access.
const bool Canvas::registered = TypeBuilder<Canvas>("Canvas")
                                    .Base<Behaviour>()
                                    .Field("renderMode", &Canvas::_renderMode)
                                    .Property<int>(
                                        "sortingOrder", [](const Canvas& c) { return c._sortingOrder; },
                                        &Canvas::SetSortingOrder)
                                    .Field("overrideSorting", &Canvas::_overrideSorting)
                                    .Field("worldCamera", &Canvas::_worldCamera)
                                    .Field("planeDistance", &Canvas::_planeDistance)
                                    .Field("referencePixelsPerUnit", &Canvas::_referencePixelsPerUnit)
                                    .Done();

// Each string is the key in data files and the pointer beside it is the member it fills, so a
// member can be renamed freely while a changed string breaks files that use it. Canvas has a
// referencePixelsPerUnit of its own; the two keys belong to different types and fill different
// members.
const bool CanvasScaler::registered = TypeBuilder<CanvasScaler>("CanvasScaler")
                                          .Base<Behaviour>()
                                          .Field("uiScaleMode", &CanvasScaler::_uiScaleMode)
                                          .Field("scaleFactor", &CanvasScaler::_scaleFactor)
                                          .Field("referenceResolution", &CanvasScaler::_referenceResolution)
                                          .Field("screenMatchMode", &CanvasScaler::_screenMatchMode)
                                          .Field("matchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight)
                                          .Field("physicalUnit", &CanvasScaler::_physicalUnit)
                                          .Field("fallbackScreenDPI", &CanvasScaler::_fallbackScreenDPI)
                                          .Field("referencePixelsPerUnit", &CanvasScaler::_referencePixelsPerUnit)
                                          .Done();

// Alpha goes through SetAlpha, while the three flags are bound straight to their members. Turning
// alpha into a plain Field would bypass whatever the setter does with the value.
const bool CanvasGroup::registered = TypeBuilder<CanvasGroup>("CanvasGroup")
                                         .Base<Behaviour>()
                                         .Property<float>("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
                                         .Field("interactable", &CanvasGroup::_interactable)
                                         .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
                                         .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups)
                                         .Done();

// Must stay above Image, RawImage and Text, which name Graphic as their base. Colour and the
// raycast settings are listed only here, and those three types do not repeat them.
const bool Graphic::registered = TypeBuilder<Graphic>("Graphic")
                                     .Base<Behaviour>()
                                     .Field("color", &Graphic::_color)
                                     .Field("raycastTarget", &Graphic::_raycastTarget)
                                     .Field("raycastPadding", &Graphic::_raycastPadding)
                                     .Done();

// The meaning of fillOrigin depends on fillMethod, so it is a plain number and not a named enum.
// An origin of 1 is the right edge for Horizontal, the top edge for Vertical and the upper-left
// corner for Radial90. fillAmount is the one entry that goes through its setter; the sprite and
// the other fill settings are bound to their members directly.
const bool Image::registered = TypeBuilder<Image>("Image")
                                   .Base<Graphic>()
                                   .Field("sprite", &Image::_sprite)
                                   .Field("imageType", &Image::_type)  // "type" names the component in files
                                   .Field("fillMethod", &Image::_fillMethod)
                                   .Field("fillOrigin", &Image::_fillOrigin)
                                   .Property<float>("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
                                   .Field("fillClockwise", &Image::_fillClockwise)
                                   .Field("fillCenter", &Image::_fillCenter)
                                   .Field("preserveAspect", &Image::_preserveAspect)
                                   .Done();

// Takes a texture with a uvRect where Image takes a sprite. Both derive from Graphic and neither
// from the other, so their order here is free.
const bool RawImage::registered = TypeBuilder<RawImage>("RawImage")
                                      .Base<Graphic>()
                                      .Field("texture", &RawImage::_texture)
                                      .Field("uvRect", &RawImage::_uvRect)
                                      .Done();

// Several keys differ from their members: supportRichText fills _richText, and the three
// resizeText keys fill _bestFit, _minSize and _maxSize. Search for the key as well as the member
// when changing one of these. fontSize alone is set through its setter, whereas the two best-fit
// limits are stored directly.
const bool Text::registered = TypeBuilder<Text>("Text")
                                  .Base<Graphic>()
                                  .Field("text", &Text::_text)
                                  .Field("font", &Text::_font)
                                  .Property<int>("fontSize", &Text::FontSize, &Text::SetFontSize)
                                  .Field("fontStyle", &Text::_fontStyle)
                                  .Field("lineSpacing", &Text::_lineSpacing)
                                  .Field("supportRichText", &Text::_richText)
                                  .Field("alignment", &Text::_alignment)
                                  .Field("horizontalOverflow", &Text::_horizontalOverflow)
                                  .Field("verticalOverflow", &Text::_verticalOverflow)
                                  .Field("resizeTextForBestFit", &Text::_bestFit)
                                  .Field("resizeTextMinSize", &Text::_minSize)
                                  .Field("resizeTextMaxSize", &Text::_maxSize)
                                  .Done();

// A plain Behaviour and not a Graphic, so it has no colour or raycast keys of its own; those
// belong to the graphic on the object.
const bool Mask::registered =
    TypeBuilder<Mask>("Mask").Base<Behaviour>().Field("showMaskGraphic", &Mask::_showMaskGraphic).Done();

// Independent of Mask, although both limit what is drawn below them. With padding left at its
// default the clip is the object's own rect: a 100 x 40 list clips its label to {0, 0, 100, 40}.
const bool RectMask2D::registered =
    TypeBuilder<RectMask2D>("RectMask2D").Base<Behaviour>().Field("padding", &RectMask2D::_padding).Done();

// Has no fields, but GraphicRaycaster names it as its base, so it must be registered and must come
// first.
const bool BaseRaycaster::registered = TypeBuilder<BaseRaycaster>("BaseRaycaster").Base<Behaviour>().Done();

const bool GraphicRaycaster::registered = TypeBuilder<GraphicRaycaster>("GraphicRaycaster")
                                              .Base<BaseRaycaster>()
                                              .Field("ignoreReversedGraphics",
                                                     &GraphicRaycaster::_ignoreReversedGraphics)
                                              .Done();

// Registers settings only. The objects and modules that work with the event system are separate
// components, and a file has to list them in their own right.
const bool EventSystem::registered = TypeBuilder<EventSystem>("EventSystem")
                                         .Base<Behaviour>()
                                         .Field("firstSelected", &EventSystem::_firstSelected)
                                         .Field("pixelDragThreshold", &EventSystem::_pixelDragThreshold)
                                         .Field("sendNavigationEvents", &EventSystem::_sendNavigationEvents)
                                         .Done();

// Sits directly under Behaviour; no common input module type is registered between them. A second
// kind of module that shared fields with this one would need such a base registered above both.
const bool StandaloneInputModule::registered = TypeBuilder<StandaloneInputModule>("StandaloneInputModule")
                                                   .Base<Behaviour>()
                                                   .Field("forceModuleActive",
                                                          &StandaloneInputModule::_forceModuleActive)
                                                   .Done();

// The base of Button, Toggle, Slider, Scrollbar and InputField, so it has to stay above all five.
// The interactable flag, transition, colours, sprite states and navigation are listed once here
// for them. Its interactable is separate from the one in CanvasGroup, which is a different member
// of an unrelated type.
const bool Selectable::registered = TypeBuilder<Selectable>("Selectable")
                                        .Base<Behaviour>()
                                        .Field("interactable", &Selectable::_interactable)
                                        .Field("transition", &Selectable::_transition)
                                        .Field("targetGraphic", &Selectable::_targetGraphic)
                                        .Field("colors", &Selectable::_colors)
                                        .Field("spriteState", &Selectable::_spriteState)
                                        .Field("navigation", &Selectable::_navigation)
                                        .Done();

// The key onClick fills _onClickBound, the member for a handler bound from data. Toggle, Slider
// and InputField follow the same pattern for their events, so a new event that files should bind
// needs a member of this kind and an entry like this one.
const bool Button::registered =
    TypeBuilder<Button>("Button").Base<Selectable>().Field("onClick", &Button::_onClickBound).Done();

// Not a base of Toggle, so the base rule does not require it to come first; Toggle refers to it
// only through its group field.
const bool ToggleGroup::registered = TypeBuilder<ToggleGroup>("ToggleGroup")
                                         .Base<Behaviour>()
                                         .Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff)
                                         .Done();

// isOn is bound to the member, so this registration calls no setter and raises no onValueChanged
// when a file gives the starting state. Nor does it compare that state with the group's other
// toggles: a file that turns on two toggles of one group has both values stored as written.
const bool Toggle::registered = TypeBuilder<Toggle>("Toggle")
                                    .Base<Selectable>()
                                    .Field("isOn", &Toggle::_isOn)
                                    .Field("group", &Toggle::_group)
                                    .Field("graphic", &Toggle::_graphic)
                                    .Field("onValueChanged", &Toggle::_onValueChangedBound)
                                    .Done();

// All the numbers are bound to their members, so nothing here applies the limits or wholeNumbers
// to value. With minValue 0 and maxValue 10, a value of 15 in a file reaches _value as 15. The
// direction is written by one of the names registered for Slider::Direction at the top.
const bool Slider::registered = TypeBuilder<Slider>("Slider")
                                    .Base<Selectable>()
                                    .Field("minValue", &Slider::_minValue)
                                    .Field("maxValue", &Slider::_maxValue)
                                    .Field("wholeNumbers", &Slider::_wholeNumbers)
                                    .Field("value", &Slider::_value)
                                    .Field("direction", &Slider::_direction)
                                    .Field("fillRect", &Slider::_fillRect)
                                    .Field("handleRect", &Slider::_handleRect)
                                    .Field("onValueChanged", &Slider::_onValueChangedBound)
                                    .Done();

// Shares no base with Slider beyond Selectable, so value, direction and handleRect are registered
// again for its own members. Unlike Slider it offers no event key, and a file cannot bind a
// handler to its changes.
const bool Scrollbar::registered = TypeBuilder<Scrollbar>("Scrollbar")
                                       .Base<Selectable>()
                                       .Field("value", &Scrollbar::_value)
                                       .Field("size", &Scrollbar::_size)
                                       .Field("numberOfSteps", &Scrollbar::_numberOfSteps)
                                       .Field("direction", &Scrollbar::_direction)
                                       .Field("handleRect", &Scrollbar::_handleRect)
                                       .Done();

// Loaded text goes through SetTextWithoutNotify and not straight into _text, so filling a field
// from a file takes the quiet path and not the one for typed input. The setter needs a lambda to
// adapt it to the value the property hands over, and the getter reads the private member.
// contentType and lineType use the names registered at the top, and onEndEdit is the only event
// that files can bind.
const bool InputField::registered = TypeBuilder<InputField>("InputField")
                                        .Base<Selectable>()
                                        .Property<std::string>(
                                            "text", [](const InputField& f) { return f._text; },
                                            [](InputField& f, std::string v) { f.SetTextWithoutNotify(v); })
                                        .Field("characterLimit", &InputField::_characterLimit)
                                        .Field("contentType", &InputField::_contentType)
                                        .Field("lineType", &InputField::_lineType)
                                        .Field("readOnly", &InputField::_readOnly)
                                        .Field("textComponent", &InputField::_textComponent)
                                        .Field("placeholder", &InputField::_placeholder)
                                        .Field("onEndEdit", &InputField::_onEndEditBound)
                                        .Done();

// Derives from Behaviour and not from Selectable, so it has none of the transition or navigation
// keys, even though it refers to two scrollbars that do. Those references are ordinary fields and
// set no order between the types. movementType takes one of the three names registered at the top;
// elasticity is a separate number that a file may give with any of them.
const bool ScrollRect::registered = TypeBuilder<ScrollRect>("ScrollRect")
                                        .Base<Behaviour>()
                                        .Field("content", &ScrollRect::_content)
                                        .Field("viewport", &ScrollRect::_viewport)
                                        .Field("horizontal", &ScrollRect::_horizontal)
                                        .Field("vertical", &ScrollRect::_vertical)
                                        .Field("movementType", &ScrollRect::_movementType)
                                        .Field("elasticity", &ScrollRect::_elasticity)
                                        .Field("inertia", &ScrollRect::_inertia)
                                        .Field("decelerationRate", &ScrollRect::_decelerationRate)
                                        .Field("scrollSensitivity", &ScrollRect::_scrollSensitivity)
                                        .Field("horizontalScrollbar", &ScrollRect::_horizontalScrollbar)
                                        .Field("verticalScrollbar", &ScrollRect::_verticalScrollbar)
                                        .Done();

// Describes one element to the layout and is no LayoutGroup, so it can be registered on either
// side of the groups. Minimum, preferred and flexible sizes are separate members for width and
// height, so a file may set one axis and leave the other at its defaults.
const bool LayoutElement::registered = TypeBuilder<LayoutElement>("LayoutElement")
                                           .Base<Behaviour>()
                                           .Field("ignoreLayout", &LayoutElement::_ignoreLayout)
                                           .Field("minWidth", &LayoutElement::_minWidth)
                                           .Field("minHeight", &LayoutElement::_minHeight)
                                           .Field("preferredWidth", &LayoutElement::_preferredWidth)
                                           .Field("preferredHeight", &LayoutElement::_preferredHeight)
                                           .Field("flexibleWidth", &LayoutElement::_flexibleWidth)
                                           .Field("flexibleHeight", &LayoutElement::_flexibleHeight)
                                           .Field("layoutPriority", &LayoutElement::_layoutPriority)
                                           .Done();

// The root of the group types below, and it must come before them: the horizontal and vertical
// groups reach it through one more base, the grid directly. Padding and child alignment are listed
// here once for all of them.
const bool LayoutGroup::registered = TypeBuilder<LayoutGroup>("LayoutGroup")
                                         .Base<Behaviour>()
                                         .Field("padding", &LayoutGroup::_padding)
                                         .Field("childAlignment", &LayoutGroup::_childAlignment)
                                         .Done();

// The middle step between LayoutGroup and the two line layouts, so it must stand after the one and
// before the others. A field added here becomes part of both the horizontal and the vertical
// group; one meant for a single direction belongs in that type's own registration.
const bool HorizontalOrVerticalLayoutGroup::registered =
    TypeBuilder<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::_spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::_reverseArrangement)
        .Done();

// Adds no keys, as its settings come from the two bases above. It is registered so that files can
// name it, and the direction lies in the class itself and not in a field.
const bool HorizontalLayoutGroup::registered =
    TypeBuilder<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>().Done();

// The counterpart of the horizontal group with the same keys, so a file can switch between the two
// by changing only the component's type name.
const bool VerticalLayoutGroup::registered =
    TypeBuilder<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>().Done();

// Derives from LayoutGroup directly, so it has none of the childControl or childForceExpand keys.
// Its spacing is a member of its own and not the one the line layouts share. startCorner,
// startAxis and constraint take the names registered at the top; constraintCount is stored
// whatever the constraint is, so this registration does not check that the two fit together.
const bool GridLayoutGroup::registered = TypeBuilder<GridLayoutGroup>("GridLayoutGroup")
                                             .Base<LayoutGroup>()
                                             .Field("cellSize", &GridLayoutGroup::_cellSize)
                                             .Field("spacing", &GridLayoutGroup::_spacing)
                                             .Field("startCorner", &GridLayoutGroup::_startCorner)
                                             .Field("startAxis", &GridLayoutGroup::_startAxis)
                                             .Field("constraint", &GridLayoutGroup::_constraint)
                                             .Field("constraintCount", &GridLayoutGroup::_constraintCount)
                                             .Done();

// The two axes are separate fields of the same FitMode enum, so one may follow the preferred size
// while the other stays Unconstrained.
const bool ContentSizeFitter::registered = TypeBuilder<ContentSizeFitter>("ContentSizeFitter")
                                               .Base<Behaviour>()
                                               .Field("horizontalFit", &ContentSizeFitter::_horizontalFit)
                                               .Field("verticalFit", &ContentSizeFitter::_verticalFit)
                                               .Done();

// aspectMode takes one of the five names registered at the top. The ratio is stored as given, so a
// zero or negative number in a file is not rejected at this point.
const bool AspectRatioFitter::registered = TypeBuilder<AspectRatioFitter>("AspectRatioFitter")
                                               .Base<Behaviour>()
                                               .Field("aspectMode", &AspectRatioFitter::_aspectMode)
                                               .Field("aspectRatio", &AspectRatioFitter::_aspectRatio)
                                               .Done();

// The control it drives is given as text in controlPath, so a misspelt path is still a valid value
// here and registration cannot catch it. movementRange and deadZone are stored independently, with
// no check that one is smaller than the other.
const bool OnScreenStick::registered = TypeBuilder<OnScreenStick>("OnScreenStick")
                                           .Base<Behaviour>()
                                           .Field("movementRange", &OnScreenStick::_movementRange)
                                           .Field("deadZone", &OnScreenStick::_deadZone)
                                           .Field("controlPath", &OnScreenStick::_controlPath)
                                           .Field("handle", &OnScreenStick::_handle)
                                           .Done();

// Unrelated to Button despite the name: its base is Behaviour, so it has no Selectable keys and no
// onClick. It repeats the controlPath key of OnScreenStick for a member of its own. The type has
// no include of its own name above, so its declaration arrives through one of the other headers.
const bool OnScreenButton::registered = TypeBuilder<OnScreenButton>("OnScreenButton")
                                            .Base<Behaviour>()
                                            .Field("controlPath", &OnScreenButton::_controlPath)
                                            .Done();

// Has nothing to configure; the entry exists so that a file can create the component by name.
// Nothing derives from it here, so it may stand anywhere in the file.
const bool SafeAreaFitter::registered = TypeBuilder<SafeAreaFitter>("SafeAreaFitter").Base<Behaviour>().Done();

}  // namespace Engine::UI
