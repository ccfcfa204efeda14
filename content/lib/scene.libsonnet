// Building blocks for scenes and templates: objects, components and the shapes of models.
// An object is { name, position, rotation (Euler degrees), scale, active, layer, components, children }.
{
  object(name, components=[], children=[], position=null, rotation=null, scale=null, active=null, layer=null)::
    { name: name, components: components, children: children }
    + (if position != null then { position: position } else {})
    + (if rotation != null then { rotation: rotation } else {})
    + (if scale != null then { scale: scale } else {})
    + (if active != null then { active: active } else {})
    + (if layer != null then { layer: layer } else {}),

  // An instance of a template, with the object's own keys as overrides.
  instance(template, name=null, position=null, rotation=null, components=[], children=[])::
    { template: template }
    + (if name != null then { name: name } else {})
    + (if position != null then { position: position } else {})
    + (if rotation != null then { rotation: rotation } else {})
    + (if components != [] then { components: components } else {})
    + (if children != [] then { children: children } else {}),

  // A call in an event list: target object path, component type (none: the object itself),
  // operation, and a fixed argument or the one the list carries.
  call(target, operation, component=null, arg=null, carried=false)::
    { target: target, call: operation }
    + (if component != null then { component: component } else {})
    + (if arg != null then { arg: arg } else {})
    + (if carried then { carried: true } else {}),

  // Model parts.
  part(shape, size, colour, position=[0, 0, 0], rotation=[0, 0, 0], radius=0.1)::
    { shape: shape, size: size, colour: colour, position: position, rotation: rotation, radius: radius },
  roundedBox(size, colour, position=[0, 0, 0], radius=0.1, rotation=[0, 0, 0])::
    self.part('RoundedBox', size, colour, position, rotation, radius),
  box(size, colour, position=[0, 0, 0], rotation=[0, 0, 0]):: self.part('Box', size, colour, position, rotation),
  cylinder(radius, height, colour, position=[0, 0, 0], rotation=[0, 0, 0])::
    self.part('Cylinder', [1, height, 1], colour, position, rotation, radius),
  sphere(radius, colour, position=[0, 0, 0]):: self.part('Sphere', [1, 1, 1], colour, position, [0, 0, 0], radius),
  model(parts):: { type: 'Model', parts: parts },

  // Components.
  meshRenderer(model, tint=null, castShadows=true)::
    { type: 'MeshRenderer', model: model, castShadows: castShadows } + (if tint != null then { tint: tint } else {}),
  boxCollider(size, center=[0, 0, 0], trigger=false)::
    { type: 'Collider', shape: 'Box', size: size, center: center, isTrigger: trigger },
  sphereCollider(radius, trigger=false):: { type: 'Collider', shape: 'Sphere', radius: radius, isTrigger: trigger },
  capsuleCollider(radius, height, center=[0, 0, 0], trigger=false)::
    { type: 'Collider', shape: 'Capsule', radius: radius, height: height, center: center, isTrigger: trigger },
}
