// The estate agent: the trade union's register with its own names, one
// search mode "INFORMAR" for every operation but the include, and a person
// or a company as its species says (CPF and RG, or CNPJ and state
// registration, with the NF-e indicator of the state registration).
#include "registers/agenteimobiliario/agenteimobiliario.h"

namespace korv {

const PerfilCadastro &perfilCorretor() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloSindicato(24, 506, "SIS_FRMCADASTRO_AGENTEIMOBILIARIO", "CADASTRO AGENTE IMOBILIARIO",
                                           "ESPECIE DE AGENTE IMOBILIARIO", 930, 931, 932);
        p.tituloDesenho = QStringLiteral("CADASTRO DE AGENTE IMOBILIARIO");
        listaInformar(p);
        // Its operation combo keeps the width of the trade union's: its
        // longer option texts do not widen the window while it searches.
        p.letrasOperacao = 22;
        // Its list mode under the maintenance shows the contact button too.
        p.contatoNaListaDaManutencao = true;
        // A person shown keeps the exempt indicator's text where the stored
        // number is none of the three.
        p.indicadorIsentoDaPessoaNaExibicao = true;
        // A person or a company, with the state registration's option pair
        // and its NF-e indicator, and the main contact's name.
        p.documentos = ModeloDocumento::PorClasse;
        p.classes = {QStringLiteral("PESSOA FISICA"), QStringLiteral("PESSOA JURIDICA")};
        p.inscricao = PoliticaInscricao::OpcaoIsento;
        p.indicadorIE = true;
        // A company may be saved before its indicator is picked: none is stored.
        p.indicadorObrigatorio = false;
        p.contatoPrincipal = true;
        // Species 1 and 3 are firms; any other species is a person.
        p.politicaClasse = PoliticaClasse::PorEspecie;
        p.especiesEmpresa = {1, 3};
        p.especiePadrao = QStringLiteral("IMOBILIARIA");
        p.rotinas.insert(QStringLiteral("CmbClasse_Click"), {82, {}});
        p.rotinas.insert(QStringLiteral("CMBINDICADORIE_Click"), {84, {}});
        p.rotinas.insert(QStringLiteral("TXTCONTATOPRINCIPAL_KeyPress"), {50, {}});
        p.rotinas.insert(QStringLiteral("CMBCLASSE_KeyPress"), {83, QStringLiteral("CmbClasse_KeyPress")});
        p.rotinas.insert(QStringLiteral("TXTETIQUETA_KeyPress"), {85, {}});
        TextosCadastro &t = p.textos;
        // The documents' labels read a company's at design, until the class switches them.
        t.rotulosDesenho = {QStringLiteral("CNPJ"), QStringLiteral("IE")};
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO AGENTE IMOBILIARIO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO AGENTE "
            "IMOBILIARIO ,<< MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE "
            "INCLUIR UM NOVO CADASTRO ");
        t.rotuloNome = QStringLiteral("RAZAO SOCIAL-NOME DO AGENTE IMOBILIARIO 60 caracteres");
        t.quadroContato = QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DO AGENTE IMOBILIARIO");
        t.legendas << qMakePair(QStringLiteral("TXTCONTATOPRINCIPAL"), QStringLiteral("CONTATO PRINCIPAL :"));
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE AGENTE IMOBILIARIO DO CADASTRO ?");
        t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO AGENTE IMOBILIARIO");
        // Key rules and leave checks of its own.
        p.teclasRG = FiltroTexto::Livre;
        p.teclasIE = FiltroTexto::Livre;
        p.teclasEtiqueta = FiltroTexto::SemVirgula;
        p.teclasContato = FiltroTexto::SemVirgula;
        p.ieAoSair = false;
        p.cpfAoSair = false;
        // The CPF and RG boxes have no key rule of their own either: the CPF's
        // mask takes only digits, the RG every key, and Enter stays in them.
        p.caixas.insert(QStringLiteral("MSKCPF"), semRegraPropria());
        p.caixas.insert(QStringLiteral("TXTRG"), semRegraPropria());
        // Nor has the IE indicator: it takes typed text, which may be no
        // entry of its list; only a pick sets the indicator's code.
        p.caixas.insert(QStringLiteral("CMBINDICADORIE"), semRegraPropria());
        p.listasDigitaveis << QStringLiteral("CMBINDICADORIE");
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // Neither the phone and channel sub-screens nor the contact register's
        // save call it back: its lists change when a record is shown again.
        // (A deleted contact is read again.)
        p.listasAposGravar = PerfilCadastro::ListasRecarregadas::nenhuma();
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas{false, false, true};
        // Its include layout shows no contact button.
        p.contatoNaInclusao = false;
        return p;
    }();
    return p;
}

// Its species are seed rows with fixed codes (1 and 3 are firms); here its
// operations in the catalogue and its one register type.
MembroJuridico membroCorretor() {
    MembroJuridico m{perfilCorretor,
                     {},
                     {{930, QStringLiteral("IRS08-CADASTRAR AGENTE IMOBILIARIO")},
                      {931, QStringLiteral("CRS08-CONSULTAR AGENTE IMOBILIARIO")},
                      {932, QStringLiteral("ERS08-MANUTENÇÃO AGENTE IMOBILIARIO")}},
                     QStringLiteral("ESTE AGENTE IMOBILIARIO"),
                     {QStringLiteral("RAZAO")}};
    m.cpf = true;  // a person's CPF is looked for too, beside a company's CNPJ
    return m;
}

}  // namespace korv
