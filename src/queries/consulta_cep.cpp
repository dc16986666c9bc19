#include "queries/consulta_cep.h"

#include "queries/consulta_perfil.h"

namespace korv {

namespace {

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p = perfilConsulta({"SIS_FRMCSTA_CADASTRO_CEP", "RELATORIOS CADASTRO RAZÃO",
                                        "CONSULTA CADASTRO CEP", "CSTA CADCEP", 724, "S710",
                                        "CCEP-CONSULTA DO CADASTRO CEP"});
    p.abas = {QStringLiteral("PESQUISA"), QStringLiteral("RESULTADO PESQUISA")};
    p.duasPaginas = true;
    // No handler for the operation combo: it stays in its start mode.
    p.tratarOperacao = false;
    // The entity grouping box has no routine on losing the focus.
    p.avisoAgrupamentoRazao = false;
    // The caption beside the period frame handles no click.
    p.limparSetorNoRotulo = false;
    // Its help button has no action attached.
    p.ajuda = false;
    p.paginaAgrupamento = 1;
    p.paginaResultado = 1;
    // The report options, without views, are lower.
    p.forma.relatorio.altura = 1095;
    // The result grid 480 twips down its frame.
    // The result frame where the search frame stands on its page.
    p.forma.resultado = {120, 360, 11415, 5295};
    p.forma.grade = {120, 480, 11175, 4815};
    // The load's handler stores neither a code nor a name of its own.
    p.locaisFixos.insert(QStringLiteral("Form_Load"), QString());
    p.nomesRecordados.insert(QStringLiteral("Form_Load"), QString());
    return p;
}

}  // namespace

const PerfilRelatorio &perfilConsultaCep() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMCSTA_CADASTRO_CEP::SIS_FRMCSTA_CADASTRO_CEP() : TelaRelatorio(perfilConsultaCep()) {}

}  // namespace korv
