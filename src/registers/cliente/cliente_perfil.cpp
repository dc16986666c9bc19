#include "registers/cliente/sis_frmcadastro_cliente.h"

namespace korv {

const PerfilCadastro &perfilCliente() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p;
        p.tabela = QStringLiteral("sis_rs_cliente");
        p.tipoRazao = QStringLiteral("CLIENTE");
        p.idtRS = 1;
        p.cfs = 92;
        p.nomeTela = QStringLiteral("CADASTRO CLIENTE");
        p.tituloDesenho = QStringLiteral("CADASTRO DE CLIENTES");
        p.prefixoErro = QStringLiteral("S-0092-");
        p.substantivo = QStringLiteral("CLIENTE");
        p.operacoes.incluir = 19;
        p.operacoes.importar = 1314;
        p.operacoes.consultar = 32;
        p.operacoes.reparar = 45;
        p.operacoes.textoIncluir = QStringLiteral("IRS01-CADASTRAR CLIENTE");
        p.operacoes.textoManutencao = QStringLiteral("ERS01-MANUTENÇÃO CLIENTE");
        p.operacoes.textoConsultar = QStringLiteral("CRS01-CONSULTAR CLIENTE");
        p.operacoes.validar = {19, 1314, 45};
        p.operacoes.inclusao = {19, 1314};
        p.operacoes.verificarDuplicado = {19, 1314, 45};
        p.documentos = ModeloDocumento::PorClasse;
        p.inscricaoComIsento = true;
        p.enderecos = ModeloEndereco::PrincipalEntregaFatura;
        p.painelStatus = true;
        p.participante = true;
        p.colunasDiretas = {QStringLiteral("RAZAO SOCIAL"), QStringLiteral("FANTASIA"), QStringLiteral("FILIAL"),
                            QStringLiteral("ETIQUETA")};
        p.criterios = {QStringLiteral("ATUAÇÃO"),         QStringLiteral("ATIVIDADE"),
                       QStringLiteral("CEP"),             QStringLiteral("CEP-END.ENTREGA"),
                       QStringLiteral("CEP-END.FATURA"),  QStringLiteral("CNPJ"),
                       QStringLiteral("CNPJ-END.ENTREGA"), QStringLiteral("CNPJ-END.FATURA"),
                       QStringLiteral("CPF"),             QStringLiteral("CPF-END.ENTREGA"),
                       QStringLiteral("CPF-END.FATURA"),  QStringLiteral("CODIGO"),
                       QStringLiteral("ENDEREÇO_RUA"),    QStringLiteral("ENDEREÇO_NR"),
                       QStringLiteral("ENDEREÇO_COMPL"),  QStringLiteral("FONE"),
                       QStringLiteral("INDICAÇÃO"),       QStringLiteral("INSCR.ESTADUAL"),
                       QStringLiteral("IE END.ENTREGA"),  QStringLiteral("IE END.FATURA"),
                       QStringLiteral("NOME-RAZAO SOCIAL"), QStringLiteral("NOME-FANTASIA"),
                       QStringLiteral("NOME-ETIQUETA"),   QStringLiteral("PROPAGANDA"),
                       QStringLiteral("RG")};
        p.chamadorCep = QStringLiteral("CADASTRO CLIENTE-PRINCIPAL");
        p.chamadorCepEntrega = QStringLiteral("CADASTRO CLIENTE-ENTREGA");
        p.chamadorCepFatura = QStringLiteral("CADASTRO CLIENTE-FATURA");
        p.titulos = {{QString(), QStringLiteral("CADASTRO DE CLIENTE")},
                     {QStringLiteral("SUPERVISOR"), QStringLiteral("CADASTRO DE CLIENTE SUPERVISOR")},
                     {QStringLiteral("CORREIO"), QStringLiteral("CADASTRO DE CLIENTE CORREIO")},
                     {QStringLiteral("VENDEDOR"), QStringLiteral("CADASTRO DE CLIENTE VENDEDOR")}};
        return p;
    }();
    return p;
}

}  // namespace korv
