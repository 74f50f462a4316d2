use quelm::render::render_resource::plyset as runtime;

include!("round_trip.rs");
