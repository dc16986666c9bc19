/*
 * Carries a postal-code request from a register to the modal screen and the chosen code back to
 * the register. The opener leaves its request name in a global and shows the screen; pedidoCep
 * turns that name into a receiver, an address and a kind of value, and entregarCep applies them.
 * The globals hold one request at a time, so they must be set before the screen is shown.
 */
#include "address/receptor_cep.h"

#include "core/globais.h"
#include "ui/registro_telas.h"

namespace korv {

QString CHAMADOR_CEP;
QString CEP_INFORMADO;
QString CEP_LOCALIZADO;
QString RETORNO_CEP;
QString CEP_CONFIRMADO;
ResultadoCep RESULTADO_CEP;

std::optional<EnderecoCep> enderecoDaBusca(const QString &b) {
    if (b == QLatin1String("CEP")) return EnderecoCep::Principal;
    if (b == QLatin1String("CEP-ENTREGA")) return EnderecoCep::Entrega;
    if (b == QLatin1String("CEP-FATURA")) return EnderecoCep::Fatura;
    return std::nullopt;
}

std::optional<PedidoCep> pedidoCep(const QString &requisicao) {
    struct Linha {
        const char *requisicao;
        const char *receptor;
        EnderecoCep endereco;
        bool texto;
    };
    // Several requests may share a receiver and differ only in the address: "CADASTRO
    // EMPRESA-ENTREGA" gives receiver "CADASTRO EMPRESA" with Entrega, so the id goes to that
    // field and MOSTRAR_CEP_EE runs. Request names must stay unique, as the first match wins.
    static const Linha tabela[] = {
        {"CADASTRO CLIENTE-PRINCIPAL", "CADASTRO CLIENTE", EnderecoCep::Principal, false},
        {"CADASTRO CLIENTE-ENTREGA", "CADASTRO CLIENTE", EnderecoCep::Entrega, false},
        {"CADASTRO CLIENTE-FATURA", "CADASTRO CLIENTE", EnderecoCep::Fatura, false},
        {"CADASTRO FORNECEDOR", "CADASTRO FORNECEDOR", EnderecoCep::Principal, false},
        {"CADASTRO ADMINISTRADORA", "CADASTRO ADMINISTRADORA", EnderecoCep::Principal, false},
        {"CADASTRO BANCO", "CADASTRO BANCO", EnderecoCep::Principal, false},
        {"CADASTRO PS PUBLICO", "CADASTRO PS PUBLICO", EnderecoCep::Principal, false},
        {"CADASTRO TRANSPORTADORA", "CADASTRO TRANSPORTADORA", EnderecoCep::Principal, false},
        {"CONFIGURACAO", "CONFIGURACAO", EnderecoCep::Principal, true},
        {"CADASTRO CONTADOR", "CADASTRO CONTADOR", EnderecoCep::Principal, false},
        {"CADASTRO RAZAOAUTO", "CADASTRO RAZAOAUTO", EnderecoCep::Principal, false},
        {"CADASTRO FUNCIONARIO", "CADASTRO FUNCIONARIO", EnderecoCep::Principal, false},
        {"CADASTRO CONVIDADO", "CADASTRO CONVIDADO", EnderecoCep::Principal, false},
        {"CADASTRO EMPRESA", "CADASTRO EMPRESA", EnderecoCep::Principal, false},
        {"CADASTRO EMPRESA-ENTREGA", "CADASTRO EMPRESA", EnderecoCep::Entrega, false},
        {"CADASTRO EMPRESA-FATURA", "CADASTRO EMPRESA", EnderecoCep::Fatura, false},
    };
    for (const Linha &l : tabela)
        if (requisicao == QLatin1String(l.requisicao))
            return PedidoCep{QString::fromUtf8(l.receptor), l.endereco, l.texto};
    return std::nullopt;
}

void entregarCep(ReceptorCep &r, const PedidoCep &pedido, const QString &idCep, const QString &cep) {
    // The value is stored before the routine is called, because the MOSTRAR_CEP routines read the
    // id back from the field.
    if (pedido.texto)
        r.definirTextoCep(cep);
    else
        r.definirIdCep(pedido.endereco, idCep);
    switch (pedido.endereco) {
    case EnderecoCep::Principal: r.MOSTRAR_CEP(); break;
    case EnderecoCep::Entrega: r.MOSTRAR_CEP_EE(); break;
    case EnderecoCep::Fatura: r.MOSTRAR_CEP_EF(); break;
    }
}

void abrirTelaCep(const QString &requisicao) {
    // Stays set after the screen closes, so a later mostrarTelaCep serves this same request.
    CHAMADOR_CEP = requisicao;
    mostrarTelaCep();
}

void mostrarTelaCep() { abrirTela(QStringLiteral("SIS_FRMCEP")); }

void abrirCadastroCep() {
    // CAD_CEP has no row in the request table, so pedidoCep yields nothing for it and no register
    // is written to.
    CHAMADOR_CEP = QString::fromLatin1(CAD_CEP);
    TELA_PRONTA = QStringLiteral("NAO");
    mostrarTelaCep();
}

void abrirListaCepCidade(const QString &nomeTela) {
    TELA_CHAMADORA = nomeTela;
    abrirTela(QStringLiteral("SIS_SUBFRMCEP"));
}

}  // namespace korv
