use quelm_render::render_resource::plyset as runtime;

include!("round_trip.rs");
